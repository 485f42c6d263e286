/*
 * Plays the arena through its buttons and checks coins, hints, ads and the way from one level to
 * the next. Most tests win or lose a level, wait for the result panel, tap its offers and then
 * read the saved values that GameConfig holds. Buttons are often hammered, because a reward must
 * be paid once however many taps arrive while the panel is closing. The ads command in a script
 * decides beforehand how an ad will end.
 */
#include "engine/input/hit_map.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "modes/arena/arena_test.h"

namespace ember {
namespace {

using namespace GameConfig;

class ArenaScreens : public ArenaTest {
protected:
    /// Wins the first level, with that many coins of its own.
    void WinFirstLevel(int coins) {
        // The coins are written after the room is won and before the panel is awaited, so that the
        // panel reckons its reward from them and not from what the level itself gave.
        Open(0);
        DragTo("room1_1");
        Level()->coinEarnOfLevel = coins;
        AwaitResult();
    }

    /// Taps a button again and again where it was, a frame apart, whatever comes over it.
    void Hammer(const std::string& button, int times = 4) {
        // The point is looked up once, before the first tap, and must exist: a button that is
        // covered or hidden from the start ends the helper here.
        const std::optional<Vec2> point = HitMap().PointToReach(*Named(button));
        ASSERT_TRUE(point);
        for (int tap = 0; tap < times; ++tap) player.TapAt(*point);
    }

    /// Lets the panel's work end: its ad, its fly-in and its closing.
    void Settle() { driver.Wait(6); }
};

TEST_F(ArenaScreens, AHammeredNextPaysTheCoinsOnceAndBuildsTheNextLevelOnce) {
    Play("ads none");
    WinFirstLevel(150);
    // The win itself adds 1000 to the level's coins: 150 + 1000 = 1150.
    EXPECT_EQ(ArenaResultPanel::Instance()->rewardValueText->PlainText(), "1150");
    EXPECT_FALSE(Named("double")->IsActiveInScene());
    Hammer("next");
    ASSERT_TRUE(driver.WaitUntil([] { return !Named("result")->IsActiveInScene(); }));
    // Kept to show that the level is built once: a second build would replace this tower and leave
    // the reference empty.
    const Ref<TowerController> built = Level()->listTowerController.front();
    Settle();
    EXPECT_TRUE(built);
    EXPECT_EQ(Gold, 1150);
    EXPECT_EQ(ArenaCurrentLevel, 1);
    EXPECT_EQ(Level()->totalRoomOfLevel, 2);
}

TEST_F(ArenaScreens, DoubleCoinsByAdPayTwiceTheAmountOnce) {
    WinFirstLevel(1000);
    // The doubled offer covers the whole reward: (1000 + 1000) * 2 = 4000.
    EXPECT_EQ(ArenaResultPanel::Instance()->rewardValue2xBtnText->PlainText(), "4000");
    EXPECT_FALSE(Named("noThanks")->IsActiveInScene());
    Hammer("double");
    Settle();
    // Next is hammered after the doubled coins have been paid, and must not pay the plain reward
    // on top.
    Hammer("next");
    Settle();
    EXPECT_EQ(Gold, 4000);
}

TEST_F(ArenaScreens, NoThanksComesAfterThreeSecondsAndPaysTheCoinsOnly) {
    WinFirstLevel(1000);
    Play("wait 3 \n expect button noThanks");
    Hammer("noThanks");
    Settle();
    EXPECT_EQ(Gold, 2000);
}

TEST_F(ArenaScreens, AFailedAdGrantsNothingAndLeavesTheOfferStanding) {
    Play("ads fail");
    WinFirstLevel(1000);
    Hammer("double");
    Settle();
    EXPECT_EQ(Gold, 0);
    EXPECT_TRUE(Named("double")->IsActiveInScene());
    EXPECT_TRUE(driver.WaitUntil([] { return Named("noThanks")->IsActiveInScene(); }));
}

TEST_F(ArenaScreens, HintsAreSoldForCoinsOnlyWhenThereAreEnough) {
    HintArena = 0;
    // One coin short of the price, so the tap on buy has to bring up the request for coins and
    // take nothing.
    Gold = 9999;
    Open(2);
    EXPECT_EQ(Named<Label>("hint/count/label")->PlainText(), "+");
    Play("tap hint \n wait 0.5 \n tap buy \n wait 0.5");
    EXPECT_TRUE(Named("coinRequest")->IsActiveInScene());
    EXPECT_EQ(Gold, 9999);
    Gold = 10000;
    // With exactly the price in hand the purchase goes through, leaves 0 coins and gives two
    // hints.
    Play("tap CoinRequestUI.ClosePanel \n wait 0.5 \n tap buy \n wait 0.2");
    EXPECT_EQ(Gold, 0);
    EXPECT_EQ(HintArena, 2);
}

TEST_F(ArenaScreens, AHintShowsTheWinningNumbersOnceAndCostsOne) {
    Open(2);
    // The second tap comes while the numbers already show and must not use up another hint.
    Play("tap hint \n wait 1.5 \n tap hint \n wait 0.2");
    EXPECT_EQ(HintArena, 2);
    EXPECT_TRUE(Named("room1_1")->Find("hint")->IsActiveInScene());
    EXPECT_FALSE(Named("room1_0")->Find("hint")->IsActiveInScene());
}

TEST_F(ArenaScreens, TheFirstLevelTeachesTheDragAndHidesHintAndReplay) {
    // The scene is loaded by script because Open would mark the lesson as already seen.
    Play("scene Arena \n wait 1.5");
    EXPECT_TRUE(Named("tip")->IsActiveInScene());
    EXPECT_FALSE(Named("hint")->IsActiveInScene());
    player.Drag("room1_0", "room1_1");
    EXPECT_TRUE(ArenaTutorialLevel1);
    EXPECT_FALSE(Named("tip")->IsActiveInScene());
    EXPECT_FALSE(Named("hint")->IsActiveInScene());
    EXPECT_TRUE(driver.WaitUntil([] { return Level()->isWin; }));
}

TEST_F(ArenaScreens, ASkipByAdMovesOnAsIfWonAndALostLevelPaysNothing) {
    // The failed ad goes first and leaves the level lost; the watched one then moves on, so the
    // last check finds the next level built.
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        Play(watched ? "ads watch" : "ads fail");
        ArenaCurrentLevel = 1;
        Open(1);
        // The coins would show up in Gold if a lost or skipped level paid anything.
        Level()->coinEarnOfLevel = 500;
        DragTo("room1_2");
        AwaitResult();
        Hammer("skip");
        Settle();
        EXPECT_EQ(Gold, 0);
        EXPECT_EQ(ArenaIndexLevel, watched ? 2 : 1);
        EXPECT_EQ(Named("result")->IsActiveInScene(), !watched);
        // After a watched ad the controller already holds the next level, which has not been lost.
        EXPECT_EQ(Level()->isLose, !watched);
    }
    // The level after the skipped one stands built: two towers.
    EXPECT_EQ(Level()->listTowerController.size(), 2u);
}

TEST_F(ArenaScreens, FromHomeALevelIsWonAnotherLostAndTheHeroesComeHome) {
    Play(
        "pref TutorialClickBtnArena 1 \n scene Home \n tap chooseMoreModeButton \n wait 1 \n tap "
        "playModeArenaButton \n until scene Arena \n wait 1.5");
    DragTo("room1_1");
    Play("until button next \n tap next \n wait 4");
    // In the second level this room beats the heroes, which brings up the panel with replay and,
    // after the second loss, close.
    DragTo("room1_2");
    EXPECT_TRUE(Level()->isLose);
    Play("until button replay \n tap replay \n wait 3");
    EXPECT_EQ(ArenaCurrentLevel, 1);
    EXPECT_FALSE(Level()->isLose);
    DragTo("room1_2");
    Play("until button close \n tap close \n until scene Home");
    EXPECT_TRUE(*MainMenuManager::isHome);
}

}  // namespace
}  // namespace ember
