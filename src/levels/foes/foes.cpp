/*
 * Hands the foe components, from guards and their cones to zombies, gold enemies and movers, to
 * the engine's registry in a single call.
 */
#include "levels/foes/foes.h"

#include "engine/scene/registry.h"
#include "levels/foes/enemy_gold.h"
#include "levels/foes/enemy_zombie.h"
#include "levels/foes/movers.h"
#include "levels/foes/police_control.h"
#include "levels/foes/vision_cone.h"

namespace ember {

void RegisterFoes(Registry& registry) {
    registry.Add<PoliceControl, VisionCone2D, EnemyZombie, EnemyGoldControl, EnemyGoldChild,
                 CoinEnemyGoldController, enemeMove, SpiderMove, aroundMe>();
}

}  // namespace ember
