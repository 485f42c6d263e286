/*
 * Hands one registry to the registration function of each group of level components in turn; a new
 * group needs its own call in RegisterLevels, or its components are not registered from here.
 */
#include "levels/levels.h"

#include "engine/scene/registry.h"
#include "levels/bombs/bombs.h"
#include "levels/camera/camera.h"
#include "levels/combat/combat.h"
#include "levels/enemies/enemies.h"
#include "levels/flow/flow.h"
#include "levels/foes/foes.h"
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
    RegisterFoes(registry);
    RegisterBombs(registry);
}

}  // namespace ember
