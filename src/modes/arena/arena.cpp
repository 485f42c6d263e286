/*
 * Puts the arena mode's component types into the registry in one call. ArenaPlayerBase and
 * ArenaEnemyBase are not listed, being abstract; a new kind of hero or enemy derives from one of
 * them and is added here as a concrete class.
 */
#include "modes/arena/arena.h"

#include "engine/scene/registry.h"
#include "modes/arena/arena_level.h"
#include "modes/arena/arena_screens.h"

namespace ember {

void RegisterArena(Registry& registry) {
    registry.Add<ArenaPlayerAnimationController, ArenaEnemyAnimationController, ArenaPlayerController,
                 ArenaEnemyController, ArenaEnemyReducingDameController, ArenaBossController,
                 DameShowOfPlayController, DamageItemController, ChestItemController, LeverSpikeController,
                 SpikeMoveWithLeverController, WeaponItemController, RoomOfTowerController, TowerController,
                 CameraArenaModeController, ArenaLevelController, DragObject, ArenaGameManager,
                 ArenaMainPanel, ArenaRequestHintPanel, ArenaResultPanel, ArenaTutorialController>();
}

}  // namespace ember
