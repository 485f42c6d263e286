#include "home/main_menu_manager.h"

#include "frame/profile/game_config.h"
#include "support/flow_test.h"

namespace ember {
namespace {

using HomeScreen = FlowTest;

TEST_F(HomeScreen, PlayStartsTheCurrentLevelAndClearsTheHandOver) {
    GameConfig::SetLevelUnLock(4);
    GameConfig::CurrentLevel = 5;
    MainMenuManager::isWin = true;
    Play("scene Home \n tap MainMenuManager.PlayGame \n until scene Level_5");
    EXPECT_FALSE(*MainMenuManager::isWin);
    EXPECT_FALSE(*MainMenuManager::isHome);
}

TEST_F(HomeScreen, PastTheLastLevelPlayLoadsNothing) {
    GameConfig::SetLevelUnLock(GameConfig::totalLevel);
    Play(
        "scene Home \n tap MainMenuManager.PlayGame \n until text \"Comming Soon\" \n wait 1 \n expect scene "
        "Home");
}

}  // namespace
}  // namespace ember
