/*
 * Checks the pair of drones that hang over the heroes in a limited-time level. StartCoundown
 * stands for a kill: the first call sends the drones in, the second sends them away. If the time
 * runs out they blow up their heroes, and a posted death removes them until RestartCoundown brings
 * new ones. The tests follow them through animation names, labels and the counts from CountOf.
 */
#include "levels/bombs/boom_active_manager.h"

#include "engine/graphics/label.h"
#include "engine/skeleton/skeleton.h"
#include "frame/events.h"
#include "frame/profile/game_config.h"
#include "levels/bombs/drone_controller.h"
#include "levels/flow/game_manager.h"
#include "levels/foes/foe_stage.h"

namespace ember {
namespace {

/// A limited-time level whose countdown is `countdown` seconds.
struct BombTest : FoeStage {
    explicit BombTest(int countdown = 7) : FoeStage("LimmitTime", countdown) {
        GameConfig::CurrentLevel = 1;
        Build("bombs: {use: BombTimer}");
        driver.Step();
    }
    static Ref<BoomActiveManager> Bombs() { return BoomActiveManager::Instance(); }
    // Asks the manager anew at each call, so it turns empty once the drone is gone; the tests use
    // that to check its removal.
    static Ref<DroneController> Red() { return Bombs()->red; }
    static Ref<DroneController> Blue() { return Bombs()->blue; }
    static std::string Label(const Ref<DroneController>& drone) { return drone->txttime->PlainText(); }
    static bool BothDead() { return FireController::Instance()->isDead && IceController::Instance()->isDead; }
};

TEST(DroneTime, TheLabelShowsMinutesAndSeconds) {
    // Whole minutes come first and the rest as seconds, both padded to two digits: 95 is 60 + 35,
    // giving "01:35".
    const std::pair<int, std::string> cases[] = {{95, "01:35"}, {7, "00:07"}, {0, "00:00"}, {600, "10:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(DroneController::TimeText(seconds), text) << seconds;
}

TEST_F(BombTest, TheFirstKillSendsADroneOverEachHeroWhichCountsTheLevelsTimeDown) {
    Bombs()->StartCoundown();
    ASSERT_TRUE(Red() && Blue());
    EXPECT_TRUE(Bombs()->hasKillEnemy);
    driver.Step();
    EXPECT_EQ(Red()->target, &Hero(true));
    EXPECT_EQ(Blue()->target, &Hero(false));
    EXPECT_EQ(Blue()->drone->Skins(), std::vector<std::string>{"Blue"});
    EXPECT_EQ(Red()->drone->Playing(), "fake") << "unseen until it swoops in";
    driver.Wait(0.55);
    EXPECT_EQ(Red()->drone->Playing(), "spawn");
    ASSERT_TRUE(driver.WaitUntil([] { return Red()->canCoundown; }, 1));
    EXPECT_EQ(Label(Red()), "00:07");
    EXPECT_THAT(Red()->node->Position(), IsNear(Hero(true).Position() + Vec2{0, 1.5f}, 0.05f));
    driver.Wait(1.5);
    // About 5.5 of the seven seconds are left, and the label shows whole seconds.
    EXPECT_EQ(Label(Blue()), "00:05");
    EXPECT_EQ(CountOf("warning"), 2) << "at 0.5 and 1.5 s after the drones came";
}

TEST_F(BombTest, TheBeepsQuickenInTheLastSixSeconds) {
    Bombs()->StartCoundown();
    ASSERT_TRUE(driver.WaitUntil([] { return Red()->canCoundown; }, 2));
    EXPECT_EQ(Red()->t, 1);
    const int first = CountOf("coundown");
    driver.Wait(0.9);
    EXPECT_EQ(CountOf("coundown"), first) << "a second apart while more than six remain";
    // With the 0.9 s before, 2.2 of the seven seconds have gone and 4.8 are left, inside the last
    // six. The next 2 s then hold four beeps, half a second apart.
    driver.Wait(1.3);
    const int later = CountOf("coundown");
    driver.Wait(2);
    EXPECT_EQ(CountOf("coundown") - later, 4);
    EXPECT_EQ(Red()->t, 0.5f);
}

TEST_F(BombTest, WhenTheTimeIsOutEachDroneBlowsUpItsHeroAndGoes) {
    Bombs()->StartCoundown();
    // 1.2 s for the drones to come in and 7 s of countdown. The attack is playing by then, and the
    // deaths are checked 0.7 s later.
    driver.Wait(1.2 + 7);
    EXPECT_EQ(Red()->drone->Playing(), "attack");
    EXPECT_EQ(CountOf("startkill"), 1);
    driver.Wait(0.7);
    EXPECT_TRUE(BothDead());
    EXPECT_EQ(CountOf("setdanh"), 1);
    driver.Wait(0.5);
    EXPECT_FALSE(Red());
    EXPECT_FALSE(Blue());
}

TEST_F(BombTest, TheSecondKillSendsTheDronesAwayAndTheWinStands) {
    Bombs()->StartCoundown();
    // Stops about 0.2 s before the time is out, so the second kill comes at nearly the last
    // moment.
    driver.Wait(1.2 + 6.8);
    GameManager::Instance()->win = true;
    Bombs()->StartCoundown();
    EXPECT_EQ(Red()->drone->Playing(), "fade");
    EXPECT_FALSE(Red()->txttime->node->IsActive());
    // Runs past the moment when the countdown would have ended, and the drones have faded out by
    // then.
    driver.Wait(0.6);
    EXPECT_FALSE(Red());
    EXPECT_FALSE(Blue());
    EXPECT_FALSE(FireController::Instance()->isDead);
    EXPECT_FALSE(IceController::Instance()->isDead);
}

TEST_F(BombTest, ADeathTakesTheDronesAwayAndTheReviveBringsNewOnesWithTheFullTime) {
    Bombs()->StartCoundown();
    driver.Wait(3);
    PostEvent(nullptr, EventID::PlayerDead);
    // One step is enough here: a death removes the drones at once, without the fade that follows a
    // second kill.
    driver.Step();
    EXPECT_FALSE(Red());
    Bombs()->RestartCoundown();
    // The new drones exist as soon as the call returns, though they are not seen until later.
    ASSERT_TRUE(Red());
    driver.Wait(0.9);
    EXPECT_EQ(Red()->drone->Playing(), "fake") << "they come a second after the revive";
    ASSERT_TRUE(driver.WaitUntil([] { return Red()->canCoundown; }, 1.5));
    EXPECT_EQ(Label(Red()), "00:07");
}

TEST_F(BombTest, DronesTakenOffBeforeTheyCameRaiseNoWarning) {
    Bombs()->StartCoundown();
    PostEvent(nullptr, EventID::PlayerDead);
    // Drones need about 1.2 s to arrive and first warn half a second after that, so 2 s covers the
    // moment when a warning left pending would sound.
    driver.Wait(2);
    EXPECT_EQ(CountOf("warning"), 0);
}

}  // namespace
}  // namespace ember
