/*
 * Turns a finger on the zoom stick into a direction, and zoom mode on and off. A press switches
 * CameraController to zoom, drags update inputVector and the knob, and release clears both and
 * switches back. OnStart must have run first: it finds the images and moves the pivot to the
 * bottom-right corner, on which the sums in OnDrag and MoveBackground rest.
 */
#include "levels/camera/single_joystick.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/kits/follow_camera.h"
#include "frame/events.h"
#include "levels/camera/camera_controller.h"

namespace ember {
namespace {

constexpr float kScaleSeconds = 0.1f;
/// How long the stick is held before a press alone counts as a drag.
constexpr float kDragDelay = 1;

}  // namespace

void SingleJoystick::Describe(Schema<SingleJoystick>& schema) {
    schema.Field("joystickStaysInFixedPosition", &SingleJoystick::joystickStaysInFixedPosition)
        .Field("joystickHandleDistance", &SingleJoystick::joystickHandleDistance)
        .Field("startScale", &SingleJoystick::startScale)
        .Field("endScale", &SingleJoystick::endScale)
        .Link("cameraController", &SingleJoystick::cameraController)
        .Link("tutorials", &SingleJoystick::tutorials)
        .Link("buttonZoom", &SingleJoystick::buttonZoom);
}

// Once the level is won there is nothing left to look for.
void SingleJoystick::OnCreate() {
    // Hides the whole stick when the level is won.
    RegisterListener(this, EventID::Victory, [this] { node->SetActive(false); });
}

void SingleJoystick::OnStart() {
    followCamera = FollowCamera::Main();
    if (!cameraController) cameraController = CameraController::Existing();
    bgImage = node->Get<Sprite>();
    if (!bgImage) return Log::Error("There is no joystick image attached to this script.");
    const Ref<Node> knob = node->ChildCount() > 0 ? node->Child(0) : nullptr;
    joystickKnobImage = knob ? knob->Get<Sprite>() : nullptr;
    if (!joystickKnobImage) return Log::Error("There is no joystick handle image attached to this script.");
    node->BringToFront();
    // From here on the background hangs from its bottom-right corner, where it stays.
    const Vec2 size = node->Size();
    const Vec2 pivot = node->Pivot();
    // Moving the pivot alone would shift the image, so the position moves by the same distance. A
    // centred pivot on a 200 by 200 image needs (100, -100).
    node->SetLocalPosition(node->LocalPosition() + Vec2{(1 - pivot.x) * size.x, -pivot.y * size.y});
    node->SetPivot({1, 0});
    bgImageStartPosition = node->Position();
}

void SingleJoystick::OnPointerPress(const Pointer& pointer) {
    ScaleButton(endScale);
    // Named, so that a release within the second can cancel it.
    Delay("canDrag", kDragDelay, [this] { canDrag = true; });
    if (cameraController) cameraController->ButtonZoomSetCameraSize(true);
    for (const Ref<Node>& tutorial : tutorials) {
        if (tutorial) tutorial->SetActive(false);
    }
    if (canDrag) OnDrag(pointer);
}

void SingleJoystick::OnDrag(const Pointer& pointer) {
    // Done once per press. With no smoothing the camera keeps right on the follow object while the
    // stick moves it; CameraController restores the smoothing when zoom mode ends.
    if (!std::exchange(checkedCam, true) && followCamera) followCamera->smoothness = {0, 0};
    const Vec2 size = node->Size();
    if (!bgImage || !joystickKnobImage || size.x <= 0 || size.y <= 0) return;
    const Vec2 share = pointer.In(*node) / size;
    // From the bottom-right pivot, x runs from -size to 0 and y from 0 to size, and this maps both
    // to -1 to 1. On a 200 by 200 stick the point (-50, 150) gives shares of -0.25 and 0.75, and
    // so (0.5, 0.5).
    unNormalizedInput = {2 * share.x + 1, 2 * share.y - 1};
    inputVector = unNormalizedInput.Length() > 1 ? unNormalizedInput.Normalized() : unNormalizedInput;
    // A larger value keeps the knob nearer the centre: at 4, full stick to the right on a 200 wide
    // image moves it 50. The floor of 1 rules out a division by zero.
    const float distance = static_cast<float>(std::max(joystickHandleDistance, 1));
    joystickKnobImage->node->SetLocalPosition(inputVector * size / distance);
    if (!joystickStaysInFixedPosition && unNormalizedInput.Length() > inputVector.Length())
        MoveBackground(pointer);
}

// The background follows a finger that runs off it, as far as the screen allows.
void SingleJoystick::MoveBackground(const Pointer& pointer) {
    const Ref<Node> parent = node->Parent();
    if (!parent) return;
    const Rect room = parent->Area();
    const Vec2 size = node->Size();
    const Vec2 next = node->LocalPosition() + pointer.MotionIn(*parent);
    const Vec2 corner = node->AnchorPoint() + next;
    // The corner is the image's right and bottom edge, so the width is kept free on its left and
    // the height above it. In a parent from 0 to 800, a 200 wide stick has its corner between 200
    // and 800. The inner std::max keeps the clamp's limits in order where the parent is smaller
    // than the stick.
    const Vec2 kept{std::clamp(corner.x, room.min.x + size.x, std::max(room.max.x, room.min.x + size.x)),
                    std::clamp(corner.y, room.min.y, std::max(room.max.y - size.y, room.min.y))};
    node->SetLocalPosition(kept - node->AnchorPoint());
}

void SingleJoystick::OnPointerRelease(const Pointer&) {
    canDrag = checkedCam = false;
    // Otherwise the timer of a short press would set canDrag after the finger has gone.
    Stop("canDrag");
    if (cameraController) cameraController->ButtonZoomSetCameraSize(false);
    // Zeroed so that the last direction doesn't carry over into the next press.
    inputVector = {};
    if (joystickKnobImage) joystickKnobImage->node->SetLocalPosition({});
    ScaleButton(startScale);
}

void SingleJoystick::ScaleButton(Vec2 scale) const {
    if (buttonZoom) Tween::Scale(buttonZoom, scale, kScaleSeconds).Eased(Ease::Linear);
}

}  // namespace ember
