#include "levels/camera/camera_controller.h"

namespace ember {

void CameraController::Describe(Schema<CameraController>&) {}
void CameraController::ButtonZoomSetCameraSize(bool) {}
void CameraController::OnButtonCameraSizeClick() {}
void CameraController::GoToTarget(bool) {}
void CameraController::SlowCameraScale() {}

void TimeManager::Describe(Schema<TimeManager>&) {}
void TimeManager::DoSlomotion(float) {}
void TimeManager::DoSlomotion() {}
void TimeManager::SetTimeScale(float) {}
void TimeManager::DoNormal() {}
void TimeManager::SetPause(bool) {}

void CameraShakeLPS::Shakedown(float, float) {}

}  // namespace ember
