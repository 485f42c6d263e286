/*
 * Adds the component types of the run levels to the registry it is given: the crowd and its
 * sensors, items and enemies, level pieces, the finish and the pages.
 */
#include "modes/run/run.h"

#include "engine/scene/registry.h"
#include "modes/run/drone_mode_run.h"
#include "modes/run/mode_run_controller.h"
#include "modes/run/player_run.h"
#include "modes/run/run_pages.h"
#include "modes/run/run_pieces.h"

namespace ember {

// Add takes several types at once, so a new component class can join one of these lists.
void RegisterRunMode(Registry& registry) {
    registry
        .Add<ModeRunController, PlayerRun, CheckGroundPlayerRun, TriggerPushPlayerModeRun, AttackModeRun>();
    registry.Add<ItemBuff, ItemModeTsunami, TriggerPlayerInItemModeRun, CoinTsunami, EnemyTsunamiMode,
                 EnemyRun>();
    registry
        .Add<BoxModeRun, TeleportModeRun, CheckPointModeRun, TriggerItemModeRun, TriggerAttackPlayerRun>();
    registry.Add<TriggerTutorial>();
    registry.Add<DroneModeRun, FinishRunController>();
    registry.Add<GamePanelModeRun, PauseModeRun, RevivePanelModeRun, RunProgres, IconPower, EffBuff>();
}

}  // namespace ember
