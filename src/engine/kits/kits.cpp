/*
 * Registers the camera, terrain and backdrop components with the given registry in a single call.
 */
#include "engine/kits/kits.h"

#include "engine/kits/backdrop.h"
#include "engine/kits/camera_shake.h"
#include "engine/kits/follow_camera.h"
#include "engine/kits/terrain.h"
#include "engine/scene/registry.h"

namespace ember {

void RegisterKits(Registry& registry) {
    registry.Add<FollowCamera, CameraWindow, CameraShake, ZoomArea, Terrain, Backdrop>();
}

}  // namespace ember
