/*
 * Plays run levels and checks deaths, revives, hearts, jumps, pushing, sounds and the duel at the
 * finish. Most tests start a level, step frames until the leader has passed a known x, and then
 * change the crowd's power. SetDataPower can kill the crowd at once, while writing
 * numberPowerPlayer directly lets it run on and tells later, as in the duel. The analytics events
 * tell a death from a finished level, and a lost duel sends neither.
 */
#include "modes/run/mode_run_controller.h"

#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "modes/run/drone_mode_run.h"
#include "modes/run/player_run.h"
#include "modes/run/run_pieces.h"
#include "platform/online/analytics.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// Level 6, the first run: gates of +2, +3 and +2, a barrier of 3 at x 28.5, a checkpoint at x 44.5, the
/// police at 8 with his finish line at x 70.5.
class RunTest : public GameTest {
protected:
    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    void StartLevel6(float hearts) {
        Play(fmt::format("pref Heart {:.1f}\nlevel 6\ntap GamePanelModeRun.TapToPlay", hearts));
    }

    ModeRunController& Run() { return *ModeRunController::Instance(); }
    // Asks for the top runner at each call, so a loop over Leader() follows a change of leader.
    PlayerRun& Leader() { return *Run().playerTop(); }

    /// Lets the crowd run until its leader has passed x, or it has died.
    void RunPast(float x) {
        // Gives up after 1800 steps, 30 s at 60 frames a second, so a crowd held short of x fails
        // the assertion instead of looping forever.
        for (int frame = 0; frame < 60 * 30 && Leader().node->Position().x < x; ++frame) driver.Step();
        ASSERT_GE(Leader().node->Position().x, x) << "the crowd never got there";
    }

    bool AllDead() {
        // True for an empty crowd as well, since all_of over nothing holds.
        return std::ranges::all_of(Run().listPlayerRun(),
                                   [](const Ref<PlayerRun>& runner) { return runner->isDead; });
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

struct HeartCase {
    float hearts;
    float heartsAfter;
};

// GoogleTest finds this overload by the argument's type and uses it to describe the parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const HeartCase& each, std::ostream* out) { *out << each.hearts << " hearts"; }

class FreeRevive : public RunTest, public testing::WithParamInterface<HeartCase> {};

TEST_P(FreeRevive, APowerOfZeroKillsTheCrowdWhichComesBackAtTheStartWithTwoAndOneHeartLess) {
    const HeartCase each = GetParam();
    {
        StartLevel6(each.hearts);
        RunPast(8);
        // Takes the whole power of 2 that the crowd has here, which leaves zero.
        Run().SetDataPower(-2);
        EXPECT_TRUE(AllDead());
        EXPECT_FALSE(*ModeRunController::isPlayGame);
        EXPECT_TRUE(Analytics::WasSent("Lv_Failed6"));
        driver.Wait(1.6);
        EXPECT_EQ(GameConfig::Heart.Get(), each.heartsAfter);
        EXPECT_EQ(Run().valuePower(), 2);
        EXPECT_TRUE(Run().listPosXJump.empty());
        EXPECT_NEAR(Leader().node->Position().x, Run().posXStart(), 0.01);
        driver.Wait(2);
        EXPECT_FALSE(AllDead());
        EXPECT_GT(Leader().node->Position().x, Run().posXStart() + 1) << "the crowd runs again by itself";
    }
}

// Before a checkpoint the crowd comes back even without hearts, and a count of 0 stays 0 instead
// of going negative.
INSTANTIATE_TEST_SUITE_P(RunTest, FreeRevive, testing::Values(HeartCase{2, 1}, HeartCase{0, 0}));

TEST_F(RunTest, TheBackKeyLeadsHomeFromTheStartPage) {
    Play("level 6 \n wait 0.5 \n back \n until scene Home");
    EXPECT_EQ(GameConfig::CurrentLevel, 6);
}

TEST_F(RunTest, ACrowdTooWeakForTheBarrierIsStuckUntilTheDroneCatchesIt) {
    StartLevel6(1);
    Run().numberPowerPlayer = 0;
    RunPast(26);
    driver.Wait(1);
    // The barrier stands at x 28.5. A leader short of 28 a second after passing 26, with runners
    // pushing, is held there and not merely late.
    EXPECT_LT(Leader().node->Position().x, 28) << "the barrier holds";
    EXPECT_GT(Run().numberPlayerPush, 0);
    for (int frame = 0; frame < 60 * 10 && !AllDead(); ++frame) driver.Step();
    EXPECT_TRUE(AllDead()) << "the drone comes for the stuck crowd";
    EXPECT_TRUE(Analytics::WasSent("Lv_Failed6"));
}

TEST_F(RunTest, TheDroneHumsAndKeepsItsLaserDarkWhileItArms) {
    StartLevel6(1);
    driver.Wait(1);
    // Used again after the crowd has died and come back, so the test relies on the same drone
    // living through the revive.
    const DroneModeRun& drone = *Run().drone;
    EXPECT_FALSE(drone.enabledCheckTrigger);
    EXPECT_FALSE(drone.lightParticle->IsActive()) << "no laser before it is armed";
    EXPECT_TRUE(drone.audioDrone->IsPlaying());
    Run().SetDataPower(-2);
    driver.Wait(3);
    ASSERT_FALSE(AllDead()) << "back for free";
    EXPECT_TRUE(drone.audioDrone->IsPlaying()) << "and so is the drone";
    EXPECT_FALSE(drone.lightParticle->IsActive());
}

TEST_F(RunTest, ABoxSlidesAudiblyWhileTheCrowdPushesIt) {
    Play("level 56\ntap GamePanelModeRun.TapToPlay");
    const std::vector<Ref<BoxModeRun>> boxes = World::FindAll<BoxModeRun>();
    ASSERT_FALSE(boxes.empty());
    // Picks the box with the smallest x, the first that the crowd meets. The result is
    // dereferenced at once, which is why the list must not be empty.
    const BoxModeRun& box = **std::ranges::min_element(
        boxes, {}, [](const Ref<BoxModeRun>& each) { return each->node->Position().x; });
    EXPECT_EQ(box.audioSource->volume, 0) << "still, it is silent";
    // The goal is worked out once, from where the box stands before it is pushed, so it does not
    // move along with the box.
    RunPast(box.node->Position().x - 0.5f);
    driver.Wait(0.2);
    EXPECT_TRUE(box.isPlayerCollision);
    EXPECT_GT(box.audioSource->volume, 0.5f);
    EXPECT_TRUE(box.audioSource->IsPlaying());
}

TEST_F(RunTest, ThePoliceDanceToTheirMusicAfterALostDuel) {
    StartLevel6(3);
    RunPast(31);
    // Brings the crowd to 7, one below the police's 8, so the duel is lost.
    Run().numberPowerPlayer -= 2;
    const Ref<FinishRunController> finish = FinishRunController::Existing();
    // The null test comes before the access, so a missing finish ends the loop and is reported by
    // the assertion below.
    for (int frame = 0; frame < 60 * 20 && finish && finish->currentNameAnim != "dance"; ++frame)
        driver.Step();
    ASSERT_TRUE(finish);
    ASSERT_EQ(finish->currentNameAnim, "dance");
    EXPECT_TRUE(finish->audioPolice->Get<AudioSource>()->IsPlaying());
}

struct DuelCase {
    int changeAfterBarrier;
    bool wins;
};

void PrintTo(const DuelCase& each, std::ostream* out) {
    *out << "power " << each.changeAfterBarrier << " after the barrier";
}

class Duel : public RunTest, public testing::WithParamInterface<DuelCase> {};

TEST_P(Duel, GoesToACrowdAsStrongAsThePoliceAndOtherwiseHomeWithoutARevive) {
    const DuelCase each = GetParam();
    {
        StartLevel6(3);
        RunPast(31);
        Run().numberPowerPlayer += each.changeAfterBarrier;
        Play("until scene Home");
        EXPECT_EQ(*MainMenuManager::isWin, each.wins);
        EXPECT_EQ(Analytics::WasSent("Lv_Com6"), each.wins);
        EXPECT_FALSE(Analytics::WasSent("Lv_Failed6")) << "a lost duel is no death";
        EXPECT_EQ(GameConfig::Heart.Get(), 3) << "and it takes no heart";
        if (each.wins) {
            EXPECT_EQ(*MainMenuManager::collectedWinGold, 1200) << "the coins of the path, the barrier's too";
        }
    }
}

// The starting power of 2 and the gates of 2, 3 and 2 make 9. Taking 1 leaves 8, which equals the
// police and wins; taking 2 leaves 7 and loses.
INSTANTIATE_TEST_SUITE_P(RunTest, Duel, testing::Values(DuelCase{-1, true}, DuelCase{-2, false}));

TEST_F(RunTest, WithoutHeartsAfterACheckpointTheRevivePageOffersAnAdThatRevivesThereWithHearts) {
    StartLevel6(0);
    RunPast(46);
    // More than the 9 that the start and the gates can give, so the crowd dies for certain. Past
    // the checkpoint and without hearts, this opens the revive page instead of a free revive.
    Run().SetDataPower(-20);
    Play("until page RevivePage");
    Play("ads watch\ntap RevivePanelModeRun.ReviveWithAdsBtnClick\nuntil page GamePage");
    driver.Wait(1.6);
    EXPECT_NEAR(Leader().node->Position().x, 44.5, 0.5) << "at the checkpoint";
    EXPECT_FALSE(AllDead());
    // The ad refills the hearts from 0 to 3.
    EXPECT_EQ(GameConfig::Heart.Get(), 3);
    EXPECT_TRUE(Analytics::WasSent("revive_ads"));
}

TEST_F(RunTest, AJumpPassesDownTheCrowdFromWhereTheLeaderJumped) {
    StartLevel6(1);
    RunPast(10);
    Play("jump");
    ASSERT_EQ(Run().listPosXJump.size(), 1u);
    const float spot = Run().listPosXJump.front();
    Play("jump");
    EXPECT_EQ(Run().listPosXJump.size(), 1u) << "a second press in the air is ignored";
    driver.Wait(2);
    for (const Ref<PlayerRun>& runner : Run().listPlayerRun()) {
        // An index of 1 means that the runner has used up the single recorded spot; the followers
        // jump when they get there, not when the key is pressed.
        EXPECT_EQ(runner->indexPosCheckJump, 1) << "each runner jumped at " << spot;
        EXPECT_GT(runner->node->Position().x, spot);
    }
}

class NeverJumping : public RunTest, public testing::WithParamInterface<int> {};

TEST_P(NeverJumping, LosesTheRun) {
    const int level = GetParam();
    Play(fmt::format("level {}\ntap GamePanelModeRun.TapToPlay", level));
    driver.Wait(45);
    EXPECT_FALSE(Analytics::WasSent(fmt::format("Lv_Com{}", level)));
    // Checked as well because a run still under way after 45 s would also have sent no completion.
    EXPECT_TRUE(Analytics::WasSent(fmt::format("Lv_Failed{}", level)));
}

// Level 6 is not among them: the duel test wins it without a jump.
INSTANTIATE_TEST_SUITE_P(RunTest, NeverJumping, testing::Values(16, 26, 36, 46, 56, 66, 76, 86, 96));

}  // namespace
}  // namespace ember
