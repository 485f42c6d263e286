/*
 * Registers the mode's components in one call, in three groups: the run with its runners and
 * hazards, the map with its backdrop, and the pages with their counters and lists.
 */
#include "modes/tsunami/tsunami.h"

#include "engine/scene/registry.h"
#include "modes/tsunami/maps_manager.h"
#include "modes/tsunami/mode_tsunami_controller.h"
#include "modes/tsunami/player_mode_tsunami.h"
#include "modes/tsunami/tsunami_pages.h"

namespace ember {

void RegisterTsunamiMode(Registry& registry) {
    registry.Add<ModeTsunamiController, PlayerModeTsunami, AttackModeTsunami, TriggerDie>();
    registry.Add<MapsManager, MapController, CheckBeCameVisibleMap, CheckBeCameVisibleItem, BGManager, BGItem,
                 AutoFar>();
    registry.Add<GamePanelTsunami, PausePanelTsunami, RevivePanelTsunami, AnimPlusPower, ObjCoinController,
                 RanksList, StatisticalList>();
}

}  // namespace ember
