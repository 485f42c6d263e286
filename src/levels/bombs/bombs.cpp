/*
 * Adds the component types behind the level's bombs and its warning sign to the registry in one
 * call.
 */
#include "levels/bombs/bombs.h"

#include "engine/scene/registry.h"
#include "levels/bombs/boom_active_manager.h"
#include "levels/bombs/drone_controller.h"
#include "levels/bombs/warning_manager.h"

namespace ember {

void RegisterBombs(Registry& registry) {
    registry.Add<BoomActiveManager, DroneController, WarningManager, WarningObjectControll>();
}

}  // namespace ember
