#include <sstream>

#include "engine/core/time.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "modes/tsunami/maps_manager.h"
#include "modes/tsunami/mode_tsunami_controller.h"
#include "modes/tsunami/player_mode_tsunami.h"
#include "modes/tsunami/tsunami_ranks.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace GameConfig;

class TsunamiTest : public GameTest {
protected:
    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    static ModeTsunamiController& Mode() { return *ModeTsunamiController::Instance(); }

    /// From the start page to the end of a run in which nobody jumps.
    void RunWithoutJumping() { Play("tap GamePanelTsunami.TapToPlay \n until page RevivePage"); }

    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_F(TsunamiTest, GivingUpGoesHomeAndLeavesTheClassicLevelsAsTheyWere) {
    CurrentLevel = 100;
    SetLevelUnLock(99);
    Play("scene Tsunami \n wait 0.5");
    RunWithoutJumping();
    Play("tap RevivePanelTsunami.NoReviveBtnClick \n until scene Home");
    EXPECT_EQ(CurrentLevel, 100);
    EXPECT_EQ(GetlevelUnlock(), 99);
    EXPECT_EQ(TsunamiRanks::Read(RankTsunami).size(), 1U);
}

TEST_F(TsunamiTest, ARevivedRunGoesOnWithItsClockAndStoresASecondLongerTime) {
    Play("scene Tsunami \n wait 0.5");
    RunWithoutJumping();
    const float firstEnd = Mode().timePlayGame;
    EXPECT_FALSE(*ModeTsunamiController::isPlayGame);
    Play("tap RevivePanelTsunami.ReviveWithAdsBtnClick");
    EXPECT_TRUE(*ModeTsunamiController::isPlayGame);
    for (const Ref<PlayerModeTsunami>& runner : Mode().playerTsunamis) EXPECT_FALSE(runner->isDead);
    Play("until page RevivePage");
    const std::vector<float> times = TsunamiRanks::Read(RankTsunami);
    ASSERT_EQ(times.size(), 2U);
    EXPECT_GT(times[0], firstEnd);
    EXPECT_FLOAT_EQ(times[1], firstEnd);
}

TEST_F(TsunamiTest, TheMapNeverRepeatsAChunkAndKeepsThreeStanding) {
    Play("scene Tsunami \n wait 0.5");
    MapsManager& maps = *MapsManager::Instance();
    ASSERT_EQ(maps.listMapHasSpaw.size(), 3U);
    EXPECT_EQ(maps.listMapHasSpaw[0], maps.mapStart->node);
    EXPECT_NE(maps.listMapHasSpaw[1]->name, "Map0");
    std::string last;
    for (int round = 0; round < 40; ++round) {
        maps.SpawMap();
        ASSERT_EQ(maps.listMapHasSpaw.size(), 3U);
        EXPECT_NE(maps.listMapHasSpaw.back()->name, last);
        last = maps.listMapHasSpaw.back()->name;
    }
    EXPECT_LE(maps.listMapsPool.size(), maps.listMapsSpaw.size() * 3);
}

TEST_F(TsunamiTest, ReplayFromThePauseStartsAFreshRunAtFullSpeed) {
    Play(
        "scene Tsunami \n wait 0.5 \n tap GamePanelTsunami.TapToPlay \n wait 2 \n tap "
        "GamePanelTsunami.ClickBtnPause");
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap PausePanelTsunami.Replay \n wait 1 \n expect page GamePage \n expect text \"TAP TO PLAY\"");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(*ModeTsunamiController::isPlayGame);
    EXPECT_EQ(Mode().timePlayGame, 0);
}

}  // namespace
}  // namespace ember
