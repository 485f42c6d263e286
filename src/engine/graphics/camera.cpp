/*
 * Works out which part of the world each camera sees, and hands out the textures that cameras with
 * a target draw into. Cameras enter the list in `Graphics` as they load, and `Main` takes the
 * first usable one without a target.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/painter.h"
#include "engine/scene/links.h"

namespace ember {
namespace {

View ViewAround(Vec2 center, float halfHeight, Vec2 pixels) {
    return {Rect::Around(center, Vec2{pixels.x / pixels.y, 1} * 2 * halfHeight), pixels};
}

}  // namespace

Transform View::ToScreen() const {
    // With a half height of 5 on 1280 by 720 pixels, the area is 10 units high and a unit takes 72
    // pixels.
    const Vec2 scale = pixels / area.Size();
    return Transform::From(-area.min * scale, 0, scale);
}

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("size", &Camera::size)
        .Field("background", &Camera::background)
        .Field("targetSize", &Camera::targetSize);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Graphics::Get().cameras) {
        if (camera && camera->IsEnabled() && camera->node->IsActiveInScene() && !camera->HasTarget())
            return camera;
    }
    return nullptr;
}

View Camera::MainView() {
    const Ref<Camera> camera = Main();
    return camera ? camera->GetView() : ViewAround({}, 5, Graphics::ScreenSize());
}

View Camera::GetView() const {
    // The lower limit keeps the area from being empty, as `ToScreen` divides by its size.
    return ViewAround(node->DrawnToWorld().origin, std::max(size, 0.01f),
                      HasTarget() ? targetSize : Graphics::ScreenSize());
}

void Camera::CreateTarget() {
    // Targets count down from -1, so they never meet the atlas pages, which count up from 0.
    if (HasTarget() && target == 0) target = --Graphics::Get().lastTarget;
}

// A camera is known from the load on, so that the scripts of its scene can ask for it in their `OnCreate`.
void Camera::OnLoad() {
    std::erase(Graphics::Get().cameras, nullptr);
    Graphics::Get().cameras.emplace_back(this);
}

void CameraImage::Describe(Schema<CameraImage>& schema) {
    schema.Include<Renderer>().Link("camera", &CameraImage::camera);
}

void CameraImage::Draw(Painter& painter) const {
    // Until the target exists its id is 0, which as a texture would name the atlas's first page.
    if (camera && camera->IsRunning() && camera->Target() != 0)
        painter.DrawTexture(camera->Target(), node->Area());
}

}  // namespace ember
