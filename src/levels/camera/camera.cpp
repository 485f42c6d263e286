#include "levels/camera/camera.h"

#include "engine/scene/registry.h"
#include "levels/camera/camera_controller.h"

namespace ember {

void RegisterLevelCamera(Registry& registry) {
    registry.Add<CameraController, TimeManager, CameraShakeLPS>();
}

}  // namespace ember
