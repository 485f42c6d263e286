/*
 * Plays the first level and moves through the home screen by scripted taps, carrying one profile
 * from a win to a skin trial and on to a replay. Each stage relies on the state left by the one
 * before, so their order matters.
 */
#include <sstream>

#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace GameConfig;

/// The real levels and the home screen, by taps alone.
class HomeFlow : public GameTest {
protected:
    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    void WinLevelOne() {
        Play("walk R \n until button swap \n swap \n walk B \n until event Lv_Com1 \n until scene Home");
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_F(HomeFlow, AWonLevelsCoinsArriveATrialLastsOneLevelAndAReplayComesBack) {
    // With this setting the script meets no lottery popup that it would have to close before the
    // coins arrive.
    driver.SetRemote("home_remote", R"({"levelShowLottery": 0})");
    Play("level 1");
    WinLevelOne();
    const int coins = MainMenuManager::collectedWinGold;
    EXPECT_GT(coins, 0);
    Play("until text \"LEVEL COMPLETED\" \n wait 4");
    EXPECT_EQ(Gold, coins);

    Play("until button TryButton \n tap TryButton \n until scene Level_2");
    EXPECT_NE(SelectedSkin, 0);
    Play("wait 2 \n tap pause \n wait 1 \n tap PausePanel.HomeBtnClick \n until scene Home \n wait 1");
    // Leaving Level_2 through its pause page is enough to end the trial.
    EXPECT_EQ(SelectedSkin, 0);
    EXPECT_EQ(LastSelectedSkin, kNoTrial);

    Play("tap selectLevelBtn \n wait 1 \n tap cell1 \n until scene Level_1");
    WinLevelOne();
    Play("until text \"LEVEL COMPLETED\" \n wait 4 \n expect button playButton");
    // The replay pays the same coins again, while the level to play next stays at 2.
    EXPECT_EQ(Gold, 2 * coins);
    EXPECT_EQ(CurrentLevel, 2);
}

}  // namespace
}  // namespace ember
