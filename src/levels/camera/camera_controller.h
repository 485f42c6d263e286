#pragma once

#include "frame/singleton.h"

namespace ember {

/// The level's camera: its intro, the zoom stick and whom it follows.
class CameraController final : public SceneSingleton<CameraController> {
public:
    /// The player is looking round the level with the zoom stick; a swap is refused meanwhile.
    static inline constinit ClassWide<bool> isZoom;

    static void Describe(Schema<CameraController>& schema);

    void ButtonZoomSetCameraSize(bool value);
    void OnButtonCameraSizeClick();
    void GoToTarget(bool canSetTarget);
    void SlowCameraScale();
};

/// Slow motion, and the climb back to full speed.
class TimeManager final : public SceneSingleton<TimeManager> {
public:
    static void Describe(Schema<TimeManager>& schema);

    void DoSlomotion(float scale);
    void DoSlomotion();
    void SetTimeScale(float value);
    void DoNormal();
    void SetPause(bool value);
};

/// Shakes the level's camera.
class CameraShakeLPS final : public SceneSingleton<CameraShakeLPS> {
public:
    void Shakedown(float dur, float am);
};

}  // namespace ember
