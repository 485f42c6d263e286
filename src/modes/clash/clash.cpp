/*
 * Hands the registry the clash's components in a single Add call; of the animation classes only
 * the concrete controllers are listed, while the bases they share, ClashModeAnimationBase and
 * ClashModeEnemyAnimation, are not.
 */
#include "modes/clash/clash.h"

#include "engine/scene/registry.h"
#include "modes/clash/clash_battle.h"
#include "modes/clash/clash_fighters.h"
#include "modes/clash/clash_screens.h"

namespace ember {

void RegisterClash(Registry& registry) {
    registry
        .Add<ClashModeCameraController, ClashModeLevelManager, ClashModeGameManager,
             ClashModeCharacterAnimationController, ClashModeCreepAnimationController,
             ClashModeBossAnimationController, ClashModeCharacterRedController,
             ClashModeCharacterBlueController, ClashModeCreepController, ClashModeBossController,
             DisplayStrengthController, ClashModeGamePlayPanel, ClashModeUIManager, ClashModeResultPanel>();
}

}  // namespace ember
