/*
 * Builds the draw list of a frame. One ordered list of items is painted once for each running
 * camera with a target and once more for the screen, and all passes share one atlas, whose new
 * rasters go out with the list. Apart from that, it tells watched nodes when they come into view
 * or leave it.
 */
#include "engine/graphics/graphics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/label.h"
#include "engine/graphics/output/hidden_parts.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/registry.h"

namespace ember {
namespace {

std::vector<Outline> MasksOf(const std::vector<DrawItem>& items, const View& view) {
    std::vector<Outline> masks;
    for (const DrawItem& item : items) {
        if (const auto* mask = dynamic_cast<const SpriteMask*>(item.renderer))
            masks.push_back(mask->OutlineOn(view));
    }
    return masks;
}

Painter::Style StyleOf(const DrawItem& item, const View& view) {
    const auto& [renderer, context] = item;
    const Transform toScreen = view.ToScreen();
    const Rect screen{{}, view.pixels};
    // Read from the right: the node's own space to the world, then the warp, then the screen. The
    // clip is given in world space, so it takes only the view's transform.
    return {toScreen * context.warp * renderer->node->DrawnToWorld(),
            renderer->color.WithAlpha(renderer->color.a * context.alpha),
            context.isOnCanvas ? 1 : kWorldArtScale,
            context.clip ? screen.Intersection(toScreen.Bounds(*context.clip)) : screen,
            renderer->masking,
            context.shade};
}

DrawList::Pass Paint(const std::vector<DrawItem>& items, const View& view, Ref<Camera> camera, Atlas& atlas) {
    DrawList::Pass pass{camera ? camera->Target() : 0, view.pixels,
                        camera ? camera->background : Color::Hex(0)};
    const std::vector<Outline> masks = MasksOf(items, view);
    Painter painter(pass, atlas, masks, Graphics::ScreenScale());
    for (const DrawItem& item : items) {
        // A target shows no canvas. It shows no camera images either, as one of them could read
        // the very texture that is being drawn into.
        if (pass.target != 0 && (item.context.isOnCanvas || dynamic_cast<const CameraImage*>(item.renderer)))
            continue;
        painter.style = StyleOf(item, view);
        const Transform& toScreen = painter.style.toScreen;
        // The cross product is the area in pixels of one square unit, so this skips nodes that are
        // scaled to nothing along either axis.
        if (painter.style.tint.a <= 0 || std::abs(Cross(toScreen.xAxis, toScreen.yAxis)) < 1e-8f) continue;
        Guard(*item.renderer, [&] { item.renderer->Draw(painter); });
    }
    LeaveOutHidden(pass, atlas.SolidUv());
    return pass;
}

}  // namespace

float Graphics::ScreenScale() {
    const Vec2 scale = ScreenSize() / kReferenceSize;
    // The smaller ratio keeps the whole reference screen in view: 1280 by 1440 pixels give 1 and
    // 2, so the scale is 1.
    return std::min(scale.x, scale.y);
}

DrawList Graphics::Draw() {
    DrawList list = DrawOnce();
    // Rasters that spill onto another page are packed anew at once: a frame drawn from two pages at a time
    // would take a draw call at each change of page.
    if (Get().atlas.HasSpilled()) list = DrawOnce();
    return list;
}

DrawList Graphics::DrawOnce() {
    Graphics& graphics = Get();
    const std::vector<DrawItem> items = DrawOrder();
    DrawList list;
    graphics.atlas.BeginFrame(ScreenSize());
    for (const Ref<Camera>& camera : graphics.cameras) {
        if (!camera || !camera->IsRunning() || !camera->HasTarget()) continue;
        // The id must exist before `Paint` copies it into the pass.
        camera->CreateTarget();
        list.passes.push_back(Paint(items, camera->GetView(), camera, graphics.atlas));
    }
    // The screen comes last, so that camera images show what their targets received in this frame.
    list.passes.push_back(Paint(items, Camera::MainView(), Camera::Main(), graphics.atlas));
    // Painting is what adds rasters, so the uploads are complete only after the last pass.
    list.uploads = graphics.atlas.EndFrame();
    return list;
}

void Graphics::WatchVisibility(Node& node) {
    // A new entry counts as out of view: a node in view hears of it at the next update, one out of
    // view hears nothing.
    if (std::ranges::count(watched, Ref<Node>(&node), &Watched::node) == 0) watched.push_back({&node});
}

void Graphics::UpdateVisibility() {
    std::erase_if(watched, [](const Watched& entry) { return !entry.node; });
    for (Watched& entry : watched) {
        bool isVisible = false;
        // One renderer in view is enough for the node to count as visible.
        entry.node->ForEachRunning<Renderer>(
            [&](const Renderer& renderer) { isVisible |= renderer.IsInView(); });
        if (std::exchange(entry.isVisible, isVisible) == isVisible) continue;
        entry.node->Send(isVisible ? &VisibilityListener::OnBecameVisible
                                   : &VisibilityListener::OnBecameInvisible);
    }
}

void RegisterGraphics(Registry& registry) {
    registry.Add<Camera, CameraImage, Opacity, ClipArea, DrawGroup, Sprite, SpriteMask, Label, Line, Mesh,
                 ParticleEmitter, RawImage>();
}

}  // namespace ember
