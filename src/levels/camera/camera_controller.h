#pragma once

#include <optional>

#include "frame/singleton.h"
#include "levels/camera/camera_shake_lps.h"
#include "levels/camera/time_manager.h"

namespace ember {

class Camera;
class FollowCamera;
class SingleJoystick;
class ZoomArea;

/// The level's camera: its intro, the zoom stick and whom it follows. It sits beside the `Camera` and the
/// `FollowCamera`, and aims the follow camera at a node of its own, "CAM FOLLOW OBJECT", to look elsewhere.
class CameraController final : public SceneSingleton<CameraController> {
public:
    /// The player is looking round the level with the zoom stick; a swap is refused meanwhile.
    static inline constinit ClassWide<bool> isZoom;

    /// The camera's size while zoom mode is on.
    float amountOfChangeCameraSize = 4;
    /// World units a second at full stick.
    float moveCamZoom = 8;
    /// How far the zoom pan keeps inside the camera's boundaries: left and right, and bottom and top.
    Vec2 offsetHorizontal{4, 4};
    Vec2 offsetVertical{4, 4};
    /// What the intro shows when the fire or the ice hero is steered; the other hero when unset.
    Ref<Node> poinRed;
    Ref<Node> poinBlue;
    std::vector<Ref<ZoomArea>> triggerZooms;
    Ref<SingleJoystick> singleJoystick;
    float duration = 1;
    float speedMove = 0.1f;

    static void Describe(Schema<CameraController>& schema);

    /// Turns zoom mode on or off, and aims at the steered hero.
    void ButtonZoomSetCameraSize(bool value);
    void OnButtonCameraSizeClick();
    /// Aims at `TargetTransform`: through the follow object in zoom mode, else at it directly.
    void GoToTarget(bool canSetTarget);
    /// Starts the intro, or the plain release of the heroes where there is none.
    void SlowCameraScale();
    /// Where the zoom pan and the intro lead the camera.
    Ref<Node> FollowObject() const { return go; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool HasIntro() const;
    Ref<Node> PanTarget() const;
    Routine ScaleCamrea();
    Routine ChangeCameraSize(float size);
    void ShowTriggerZooms(bool shown) const;
    void ShowZoomStick(bool shown) const;
    void PanFollowObject();

    Ref<Camera> camera;
    Ref<FollowCamera> followCamera;
    std::optional<Rect> _numericBoundaries;
    Ref<Node> go;
    Ref<Node> TargetTransform;
    float primitiveCameraSize = 0;
    float startZoomCameraSize = 0;
    float time = 0;
    bool canSetCam = true;
    bool enabledTriggerZoom = false;
    bool isBackSize = false;
    bool isIncrease = true;
    bool stopCam = false;
};

}  // namespace ember
