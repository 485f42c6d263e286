#pragma once

#include "engine/input/pointer.h"
#include "engine/script.h"

namespace ember {

class CameraController;
class FollowCamera;
class Sprite;

/// The zoom stick: held, it puts the camera into zoom mode, and dragged, it pans the view. Its own sprite is
/// the background and its first child's the knob.
class SingleJoystick final : public Component, public DragListener {
public:
    bool joystickStaysInFixedPosition = true;
    /// The knob travels the background's size divided by this.
    int joystickHandleDistance = 4;
    /// The level's, when unset.
    Ref<CameraController> cameraController;
    /// Hints that the first press hides.
    std::vector<Ref<Node>> tutorials;
    /// The button's art, which grows while it is held.
    Ref<Node> buttonZoom;
    Vec2 startScale{1, 1};
    Vec2 endScale{1.15f, 1.15f};

    static void Describe(Schema<SingleJoystick>& schema);

    /// Each axis in [-1, 1].
    Vec2 GetInput() const { return inputVector; }

    void OnPointerPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerRelease(const Pointer& pointer) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void MoveBackground(const Pointer& pointer);
    void ScaleButton(Vec2 scale) const;

    Ref<Sprite> bgImage;
    Ref<Sprite> joystickKnobImage;
    Ref<FollowCamera> followCamera;
    Vec2 inputVector;
    Vec2 unNormalizedInput;
    Vec2 bgImageStartPosition;
    bool canDrag = false;
    bool checkedCam = false;
};

}  // namespace ember
