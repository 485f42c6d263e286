/*
 * Takes the page that follows a death through its ways on: waiting, reviving for an ad, an ad that
 * fails, and giving up. Die prepares the remote value and an empty heart count, opens a level,
 * kills the player and steps once, so a test starts with the page up. Scripted taps then drive the
 * page, and the tests read its nodes, the saved hearts and the events sent.
 */
#include "levels/hud/revive_page.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "levels/flow/game_manager.h"
#include "levels/hud/hud_test.h"

namespace ember {
namespace {

using playtest::CurrentPage;
using playtest::ShowsText;

class RevivePage : public HudTest {
protected:
    void Die(int heartsWithRevive = 3) {
        // Doubled braces are literal ones in a format string, so 3 gives {"AddHeartOnRevive": 3}.
        // It is set before the level opens.
        driver.SetRemote("game_remote", fmt::format(R"({{"AddHeartOnRevive": {}}})", heartsWithRevive));
        // Starting from zero, the heart count afterwards is exactly what the revive brought.
        Play("pref Heart 0.0");
        OpenLevel();
        GameManager::Instance()->Die();
        driver.Step();
    }
    static float X(std::string_view button) {
        return Named(fmt::format("revive/{}", button))->LocalPosition().x;
    }
};

TEST_F(RevivePage, CountsDownBringsOutTheReplayAtTwoAndLeavesTheChoiceOpen) {
    // Starts as true, so the false at the end shows that losing cleared it.
    MainMenuManager::isWin = true;
    Die();
    EXPECT_EQ(CurrentPage(), "RevivePage");
    EXPECT_TRUE(ShowsText("5"));
    // The count rounds up: 5 - 2.9 leaves 2.1 and reads 3, and 0.2 seconds later 1.9 reads 2,
    // which also brings out the replay button.
    driver.Wait(2.9);
    EXPECT_TRUE(ShowsText("3"));
    EXPECT_FALSE(IsShown("revive/replay"));
    driver.Wait(0.2);
    EXPECT_TRUE(ShowsText("2"));
    EXPECT_TRUE(IsShown("revive/replay"));
    driver.Wait(0.6);
    EXPECT_EQ(X("replay"), -110);
    EXPECT_EQ(X("revive"), 110);

    // By now 6.7 seconds have passed, well beyond the five counted, and the page must still wait
    // for a choice.
    driver.Wait(3);
    EXPECT_FALSE(*MainMenuManager::isWin);
    EXPECT_EQ(CurrentPage(), "RevivePage");
}

class ReviveHearts : public RevivePage, public testing::WithParamInterface<int> {};

TEST_P(ReviveHearts, AReviveForAnAdBringsItsHeartsOnce) {
    const int hearts = GetParam();
    Die(hearts);
    EXPECT_EQ(IsShown("revive/hearts"), hearts > 0);
    EXPECT_EQ(IsShown("revive/plain"), hearts == 0);
    Play("tap TimeRewardsHS.ReviveWithAdsBtnClick \n wait 5");
    // Called on the component itself, so the press arrives whatever the page shows by then. The
    // hearts must not double, nor the event be sent twice.
    Named("revive")->Get<TimeRewardsHS>()->ReviveWithAdsBtnClick();  // a second press, after the first ad
    driver.Wait(5);
    EXPECT_EQ(GameConfig::Heart, hearts);
    EXPECT_EQ(TimesSent("revive_ads"), 1);
}

// Zero covers the plain face of the page, 3 the one with hearts.
INSTANTIATE_TEST_SUITE_P(Offered, ReviveHearts, testing::Values(0, 3));

TEST_F(RevivePage, AnAdThatFailsLeavesThePageAsItWas) {
    Play("ads fail");
    Die();
    Play("tap TimeRewardsHS.ReviveWithAdsBtnClick \n wait 1");
    EXPECT_EQ(CurrentPage(), "RevivePage");
    EXPECT_EQ(GameConfig::Heart, 0);
}

TEST_F(RevivePage, GivingUpGoesHomeAsAfterALoss) {
    Die();
    driver.Wait(7);
    // The run-out countdown has already cleared the flag, so it is set again to show that giving
    // up clears it too.
    MainMenuManager::isWin = true;
    Play("tap no \n until scene Home");
    EXPECT_FALSE(*MainMenuManager::isWin);
}

}  // namespace
}  // namespace ember
