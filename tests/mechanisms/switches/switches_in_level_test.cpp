#include <sstream>

#include "levels/heroes/hero_controller.h"
#include "mechanisms/outputs/column_move.h"
#include "mechanisms/outputs/on_off_laser.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// The real game on a level of a laser and a saw column, played through the on-screen controls.
class SwitchesInLevelTest : public GameTest {
protected:
    SwitchesInLevelTest() : GameTest({.extraAssets = InSources("tests/mechanisms/switches/assets")}) {
        Run("scene Level_971\nwait 0.5");
    }

    void Run(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }
    static bool FireDead() { return FireController::Instance()->isDead; }
    /// The ice hero holds the laser's button down: the swap waits for a later level.
    void HoldTheLaserOff() {
        IceController::Instance()->node->SetPosition(World::FindNamed("q")->Position() + Vec2{0, 0.02f});
        driver.Wait(0.3);
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_F(SwitchesInLevelTest, TheLaserKillsAHeroWhoRunsAtItAlone) {
    Run("hold right");
    EXPECT_TRUE(driver.WaitUntil(FireDead, 3));
    Run("hold none");
    EXPECT_NEAR(FireController::Instance()->node->Position().x, 8.5f, 0.6f);
}

TEST_F(SwitchesInLevelTest, WithTheLaserHeldOffHePassesItAndRunsUnderTheSawThatHisButtonDrewUp) {
    const Ref<OnOffLaserItemController> laser = World::Find<OnOffLaserItemController>();
    HoldTheLaserOff();
    EXPECT_FALSE(laser->isLaserOn);
    Run("walk 1\nwalk 2");
    EXPECT_FALSE(FireDead());
    EXPECT_FALSE(World::Find<ColumnMoveItemController>()->isMoveDone) << "the saw is still up";
}

TEST_F(SwitchesInLevelTest, TheSawComesBackDownOnAHeroWhoWaitsUnderIt) {
    HoldTheLaserOff();
    Run("walk 1\nwalk 2\nwalk 3");
    EXPECT_FALSE(FireDead());
    EXPECT_TRUE(driver.WaitUntil(FireDead, 6));
}

}  // namespace
}  // namespace ember
