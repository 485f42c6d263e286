/*
 * Adds the level's camera components to the registry, together with the zoom stick and
 * TimeManager.
 */
#include "levels/camera/camera.h"

#include "engine/scene/registry.h"
#include "levels/camera/camera_controller.h"
#include "levels/camera/single_joystick.h"

namespace ember {

void RegisterLevelCamera(Registry& registry) {
    registry.Add<CameraController, SingleJoystick, TimeManager, CameraShakeLPS, cameraControll>();
}

}  // namespace ember
