/*
 * Enters the component types of the level's HUD in the registry it is given, all through one call.
 * A new HUD component needs a place in one of these lists to be registered with the others.
 */
#include "levels/hud/hud.h"

#include "engine/scene/registry.h"
#include "levels/hud/game_play_canvas_controller.h"
#include "levels/hud/level_coins.h"
#include "levels/hud/pause_base.h"
#include "levels/hud/revive_page.h"

namespace ember {

void RegisterHud(Registry& registry) {
    registry.Add<GamePlayCanvasController, Controlinking, changeImage, touchButton, ControlsGiveWay>();
    registry.Add<Window_QuestPointer, LevelTutorials, Tutorial01, TutorialManager, ActiveTutorial>();
    registry.Add<ButtonTutorials, HintOfItem, randomTip, LevelCoinCounter>();
    registry.Add<PauseBase, PausePanel, TimeRewardsHS, ReviveNotiMgr>();
}

}  // namespace ember
