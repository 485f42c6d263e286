/*
 * Arrives on the home screen after wins, losses and plain visits and checks what it shows, which
 * popups open and what is credited. The arrival is described by static fields of the menu manager
 * that the fixture sets just before loading the scene, and by the profile. Popups come first and
 * one at a time; the layout for the win and the flight of the coins follow once they are closed.
 * Remote settings have to be in place before the first arrival.
 */
#include "home/main_menu_manager.h"

#include "engine/core/calendar.h"
#include "frame/pages/ui_manager.h"
#include "home/home_test.h"
#include "levels/flow/level_frame.h"

namespace ember {
namespace {

using namespace GameConfig;
using playtest::ShowsText;

class HomeScreen : public HomeTest {
protected:
    /// Past the first daily reward, so that it does not come up by itself.
    void SkipDailyReward() {
        Day = 7;
        FirstDay = 1;
    }

    /// Before the first arrival.
    void SetHomeRemote(const std::string& json) { driver.SetRemote("home_remote", json); }
};

TEST_F(HomeScreen, PlayStartsTheNewestLevelAndClearsTheHandOver) {
    SetLevelUnLock(4);
    // Stands for a result left over from an earlier level, which pressing play must clear.
    MainMenuManager::isWin = true;
    Play(
        "scene Home \n until button playButton \n expect text \"LEVEL 5\" \n tap playButton \n until scene "
        "Level_5");
    EXPECT_FALSE(*MainMenuManager::isWin);
    EXPECT_FALSE(*MainMenuManager::isHome);
}

TEST_F(HomeScreen, TheLevelLabelNamesTheKindOfTheLevelJustLeft) {
    const std::vector<std::pair<LevelType, std::string>> cases{
        {LevelType::Rescue, "Level 03 : Rescue"},
        {LevelType::DarkNight, "Level 03 : Light Off"},
        {LevelType::Coin, "Level 03"},
        {LevelType::Bonus, "Level 03 : Bonus"},
        {LevelType::LimmitTime, "Level 03 : Limited Time"},
        {LevelType::ModeRun, "Level 03 : Run Away"}};
    ArriveFromLevel(3, false);  // the first arrival reads the records afresh
    for (const auto& [type, label] : cases) {
        // Records are found by position, so the third one describes level 3 whatever its name.
        // Only its type changes from case to case.
        LevelProgressNotes::remoteData = {{.name = "a"}, {.name = "b"}, {.name = "c", .levelType = type}};
        ArriveFromLevel(3, false);
        EXPECT_TRUE(ShowsText(label)) << label;
    }
    // Past the last record the label keeps what the scene has.
    ArriveFromLevel(4, false);
    EXPECT_FALSE(ShowsText("Level 04"));
}

TEST_F(HomeScreen, PastTheLastLevelPlayLoadsNothingAndPointsToTheList) {
    // With every level won there is no next one to load.
    SetLevelUnLock(totalLevel);
    Play("scene Home \n tap playButton \n until text \"Comming Soon\" \n wait 1 \n expect scene Home");
    EXPECT_TRUE(IsShown("selectLevelBtn"));
}

// The order is chest, completed word, layout. Each popup holds back what follows until it is
// closed, so the layout is hidden at first and comes up last.
TEST_F(HomeScreen, ThePopupsOpenOneAtATimeInTheirOrder) {
    SkipDailyReward();
    AvailableKeys = 3;
    MainMenuManager::isWordComplete = true;
    ArriveFromLevel(1, true, 100);
    EXPECT_TRUE(IsShown("openChestPopup"));
    EXPECT_FALSE(IsShown("completedObjects"));
    AvailableKeys = 0;
    Play("tap close \n wait 1");
    // The word hands on to the layout, so the lottery that is also due waits for another visit.
    EXPECT_TRUE(IsShown("wordCompletedPopup"));
    Play("tap close \n wait 1");
    EXPECT_FALSE(IsShown("lotteryPopup"));
    EXPECT_TRUE(IsShown("completedObjects"));
}

TEST_F(HomeScreen, TheFirstWinOpensTheLotteryAndThenCreditsTheCoins) {
    ArriveFromLevel(1, true, 120);
    EXPECT_TRUE(IsShown("lotteryPopup"));
    // The coins do not arrive while the lottery is open, so the wait covers both its closing and
    // their flight.
    Play("tap close \n wait 5");
    EXPECT_TRUE(IsShown("completedObjects"));
    EXPECT_EQ(Gold, 120);
    EXPECT_EQ(CurrentLevel, 2);
}

TEST_F(HomeScreen, TheDailyRewardComesFromTheFourthLevelAndThenOnceADay) {
    Day = 0;
    ArriveFromLevel(3, true);
    EXPECT_FALSE(IsShown("dailyRewardPopup"));
    // The same profile gets no reward after level 3 and gets one after level 4.
    ArriveFromLevel(4, true);
    EXPECT_TRUE(IsShown("dailyRewardPopup"));
    Day = 2;
    // Stores today as the day of the last reward, which keeps the popup from opening a second time
    // on the same date.
    FirstDay = DayOfYear(Calendar::Now());
    ArriveFromLevel(5, true);
    EXPECT_FALSE(IsShown("dailyRewardPopup"));
}

TEST_F(HomeScreen, ANewWeaponWaitsForAWinButANewSkinDoesNot) {
    SkipDailyReward();
    NewSwordID = 4;
    // A visit is not a win, so the weapon stays pending and the normal home page shows.
    Visit();
    EXPECT_EQ(GameTool::UIManager::Instance()->GetCurrentPage(), "HomePage");
    EXPECT_TRUE(IsShown("playButton") && IsShown("selectLevelBtn"));
    NewSkinID = 12;
    Visit();
    EXPECT_EQ(GameTool::UIManager::Instance()->GetCurrentPage(), "NewSkinPage");
}

TEST_F(HomeScreen, AVisitResetsTheLevelToTheNewest) {
    SkipDailyReward();
    SetLevelUnLock(7);
    CurrentLevel = 3;
    Visit();
    // Seven levels won make level 8 the newest, whatever level was current before.
    EXPECT_EQ(CurrentLevel, 8);
    EXPECT_TRUE(ShowsText("LEVEL 8"));
    EXPECT_FALSE(IsShown("levelText"));
}

struct Bonus {
    int level;
    int coins;
    bool isReplay;
    // Kept as text because it is pasted into the JSON of the remote settings as it stands.
    std::string multipleEvery;
    std::string offer;  // empty for none
};

class BonusOffers : public HomeScreen, public testing::WithParamInterface<Bonus> {};

TEST_P(BonusOffers, FollowTheCoinsAndTheLevel) {
    const Bonus& bonus = GetParam();
    SkipDailyReward();
    // The doubled braces are how fmt writes single ones, so a value of 3 gives
    // {"levelShowMultipleAds": 3}.
    SetHomeRemote(fmt::format(R"({{"levelShowMultipleAds": {}}})", bonus.multipleEvery));
    SetLevelUnLock(20);
    MainMenuManager::isChooseLevelSelected = bonus.isReplay;
    ArriveFromLevel(bonus.level, true, bonus.coins);
    // The offer takes the place of the play button, so exactly one of the two is on show.
    EXPECT_EQ(IsShown("doubleReward"), !bonus.offer.empty());
    EXPECT_EQ(IsShown("playButton"), bonus.offer.empty());
    EXPECT_TRUE(bonus.offer.empty() || ShowsText(bonus.offer));
}

// A first win of 950 brings no offer, but a replay with 950 does, at five times the coins: 4750.
// With 1000 coins the setting picks the factor: 0 gives two, -1 gives five, and 3 gives five at
// level 9, which it divides, but two at level 8.
INSTANTIATE_TEST_SUITE_P(HomeScreen, BonusOffers,
                         testing::Values(Bonus{7, 950, false, "1", ""}, Bonus{7, 950, true, "1", "+ 4750"},
                                         Bonus{7, 1000, false, "0", "+ 2000"},
                                         Bonus{7, 1000, false, "-1", "+ 5000"},
                                         Bonus{9, 1000, false, "3", "+ 5000"},
                                         Bonus{8, 1000, false, "3", "+ 2000"}, Bonus{7, 900, true, "1", ""}));

TEST_F(HomeScreen, TheWholeWinAndTheBonusShownAreCredited) {
    SkipDailyReward();
    SetHomeRemote(R"({"levelShowMultipleAds": 0})");
    ArriveFromLevel(7, true, 1234);
    // Twice 1234 is offered on top of the win itself, which is credited without an ad.
    EXPECT_TRUE(ShowsText("+ 2468") && ShowsText("x2"));
    Play("wait 4");
    EXPECT_EQ(Gold, 1234);
    // Closing the ad early pays nothing and leaves the offer open for another try.
    Play("ads close \n tap MainMenuManager.DoubleRewardAds \n wait 4");
    EXPECT_EQ(Gold, 1234);
    EXPECT_TRUE(IsShown("tapToPlayButton"));
    Play("ads watch \n tap MainMenuManager.DoubleRewardAds \n wait 8");
    // The bonus is added to the win rather than replacing it, which makes 3702.
    EXPECT_EQ(Gold, 1234 + 2468);
    EXPECT_FALSE(IsShown("tapToPlayButton") || IsShown("doubleReward"));
    EXPECT_TRUE(IsShown("playButton"));
}

// Leaves home at three points of the coins' flight: at once, after 1.1 seconds and by quitting
// after 1.5. Each win must be credited whole and only once, so the gold goes from 700 to 1200 and
// then to 1500.
TEST_F(HomeScreen, PlayAtTheFirstMomentLeavesTheSameCoinsAsWaiting) {
    SkipDailyReward();
    SetHomeRemote(R"({"levelShowLottery": 0})");
    ArriveFromLevel(1, true, 700, "Home");
    Play("tap playButton \n until scene Level_2");
    EXPECT_EQ(Gold, 700);
    ArriveFromLevel(5, true, 500, "Home");
    Play("wait 1.1 \n tap playButton \n until scene Level_6");
    EXPECT_EQ(Gold, 1200);
    ArriveFromLevel(6, true, 300, "Home");
    Play("wait 1.5 \n quit");
    EXPECT_EQ(Gold, 1500);
}

TEST_F(HomeScreen, ALossCountsAgainstTheWinsAndOffersToPlayAgain) {
    SkipDailyReward();
    MainMenuManager::winCombo = 2;
    ArriveFromLevel(7, false);
    // A loss takes one off the count of wins rather than clearing it.
    EXPECT_EQ(*MainMenuManager::winCombo, 1);
    EXPECT_TRUE(IsShown("failedObject"));
    EXPECT_FALSE(IsShown("tapToPlayButton"));
    Play("wait 3 \n expect text \"PLAY\" \n tap tapToPlayButton \n until scene Level_7");
}

TEST_F(HomeScreen, ThreeWinsInARowShowTheComboOnceAndCreditTheCoinsAfterIt) {
    SkipDailyReward();
    for (const int level : {6, 7}) ArriveFromLevel(level, true);
    ArriveFromLevel(8, true, 200);
    EXPECT_TRUE(IsShown("specialSkin"));
    EXPECT_FALSE(IsShown("completedObjects"));
    // Opening the popup sets the count to zero. After it closes, the win that brought it up is
    // counted, so the next combo starts from 1.
    EXPECT_EQ(*MainMenuManager::winCombo, 0);
    Play("tap close \n wait 4");
    EXPECT_TRUE(IsShown("completedObjects"));
    EXPECT_EQ(*MainMenuManager::winCombo, 1);
    EXPECT_EQ(Gold, 200);
}

TEST_F(HomeScreen, AComboOfOneWinOpensOncePerVisit) {
    SkipDailyReward();
    SetHomeRemote(R"({"comboSkinCount": 1})");
    ArriveFromLevel(7, true, 100);
    Play("tap close \n wait 1");
    // Closing the popup counts this win, which meets a threshold of one again, and yet it must not
    // open a second time.
    EXPECT_FALSE(IsShown("specialSkin"));
    EXPECT_TRUE(IsShown("completedObjects"));
    ArriveFromLevel(14, true);
    EXPECT_FALSE(IsShown("specialSkin"));
}

TEST_F(HomeScreen, ATenthWinAsksForAReviewUntilThePlayerHasRated) {
    SkipDailyReward();
    // Level 20 comes last because it is the one that sets the flag, which the other two rounds
    // expect to find clear.
    for (const int level : {19, 21, 20}) {
        SetLevelUnLockEditor(level - 1);
        ArriveFromLevel(level, true, 10);
        Play("wait 1.5");
        EXPECT_EQ(Rated, level == 20) << level;
    }
}

TEST_F(HomeScreen, TheModesPopupLeadsToTheModesThatThereAre) {
    TutorialClickBtnArena = true;
    Visit("Home");
    // Opening the popup already stores ArenaPlayed, before a mode is chosen.
    Play(
        "tap chooseMoreModeButton \n wait 0.5 \n expect pref ArenaPlayed 1 \n tap tsunami \n until scene "
        "Tsunami");
    Visit("Home");
    Play("tap chooseMoreModeButton \n wait 0.5 \n tap playModeArenaButton \n until scene Arena");
    // Leaving for a mode keeps the flag for a plain visit, unlike starting a level with the play
    // button.
    EXPECT_TRUE(*MainMenuManager::isHome);
}

TEST_F(HomeScreen, SkippingALevelForAnAdCountsItAsWon) {
    SkipDailyReward();
    SetLevelUnLock(4);
    Visit();
    // Four levels are won, so level 5 is the one skipped. It reports its completion, raises the
    // count to 5 and leads straight to level 6.
    MainMenuManager::Instance()->SkipLevelAds();
    Play("until scene Level_6 \n until event Lv_Com5");
    EXPECT_EQ(GetlevelUnlock(), 5);
}

}  // namespace
}  // namespace ember
