#include "levels/levels.h"

#include "engine/scene/registry.h"
#include "levels/bombs/boom_active_manager.h"
#include "levels/camera/camera.h"
#include "levels/combat/combat.h"
#include "levels/enemies/enemies.h"
#include "levels/flow/flow.h"
#include "levels/heroes/heroes.h"
#include "levels/hud/hud.h"
#include "levels/pickups/pickups.h"

namespace ember {

void RegisterLevels(Registry& registry) {
    RegisterHeroes(registry);
    RegisterLevelFlow(registry);
    RegisterLevelCamera(registry);
    RegisterCombat(registry);
    RegisterEnemies(registry);
    RegisterHud(registry);
    RegisterPickups(registry);
    registry.Add<BoomActiveManager>();
}

}  // namespace ember
