/*
 * Checks the HUD of a level: its captions, the magnet's countdown, the coin and heart counters,
 * skipping for coins, the controls and the free gift. Saved values and remote settings are written
 * before OpenLevel, because the HUD takes them up as the level opens. After that a test acts
 * through taps, through calls on hud or through GameManager, and compares the screen with the
 * saved values.
 */
#include "engine/graphics/label.h"
#include "frame/events.h"
#include "frame/pages/text_data.h"
#include "frame/profile/game_config.h"
#include "home/home_skin_ui.h"
#include "home/main_menu_manager.h"
#include "levels/flow/game_manager.h"
#include "levels/hud/hud_test.h"

namespace ember {
namespace {

using playtest::ShowsText;

// In the player's language, so on the real game's texts.
using LevelCaptionTest = GameTest;

TEST_F(LevelCaptionTest, NamesTheKindOfLevel) {
    // Coin levels show their number in at least two digits, 7 as "07". The other kinds have a
    // fixed caption whatever the number, and without a type there is no caption at all.
    const struct {
        std::optional<LevelType> type;
        int level;
        std::optional<std::string> caption;
    } cases[] = {
        {LevelType::Rescue, 5, "Level Rescue"}, {LevelType::DarkNight, 8, "Light Off"},
        {LevelType::Coin, 7, "Level 07"},       {LevelType::Coin, 12, "Level 12"},
        {LevelType::Bonus, 10, "Level Bonus"},  {LevelType::LimmitTime, 12, "Limited time"},
        {LevelType::ModeRun, 6, "Run Away"},    {std::nullopt, 3, std::nullopt},
    };
    for (const auto& [type, level, caption] : cases) EXPECT_EQ(LevelCaption(type, level), caption) << level;
}

TEST(MinutesAndSeconds, ShowsTwoDigitsEach) {
    EXPECT_EQ(MinutesAndSeconds(29), "00:29");
    EXPECT_EQ(MinutesAndSeconds(90), "01:30");
    EXPECT_EQ(MinutesAndSeconds(0), "00:00");
}

using Hud = HudTest;

TEST_F(Hud, TakesOverFromTheHomeShowcaseAndFromATrial) {
    // Set before the level opens, so that the test sees the opening clear it.
    HomeSkinUI::cantResetTrySkin = true;
    OpenLevel();
    EXPECT_FALSE(HomeSkinUI::cantResetTrySkin);
}

TEST_F(Hud, TheMagnetCountsDownInGameTimeAndGoesAtZero) {
    Play("pref MagnetTime 3.0");
    OpenLevel();
    EXPECT_EQ(*GamePlayCanvasController::useMagnet, GameConfig::MagnetTime);
    EXPECT_TRUE(ShowsText(MinutesAndSeconds(GameConfig::MagnetTime)));

    // Two seconds pass on the pause page and take nothing off the magnet; after closing, the full
    // 3 s are still to run.
    const float left = GameConfig::MagnetTime;
    Play("tap pause \n wait 2");
    EXPECT_EQ(GameConfig::MagnetTime, left);

    Play("tap close \n wait 3.1");
    EXPECT_FALSE(IsShown("counters/magnet"));
    EXPECT_EQ(GameConfig::MagnetTime, 0);
    EXPECT_EQ(*GamePlayCanvasController::useMagnet, 0);
}

TEST_F(Hud, WithoutMagnetTimeTheCounterNeverShows) {
    OpenLevel();
    EXPECT_FALSE(IsShown("counters/magnet"));
}

TEST_F(Hud, ASecondMagnetRestartsTheOneCountdownFromTheSavedTotal) {
    OpenLevel();
    GameConfig::MagnetTime = 10;
    hud->SetPosMagnet({0, 2});
    driver.Wait(0.5);
    hud->SetPosMagnet({0, 2});
    driver.Wait(1.1);  // both have landed
    const float left = GameConfig::MagnetTime;
    EXPECT_EQ(*GamePlayCanvasController::useMagnet, left);
    driver.Wait(2);
    // Two countdowns side by side would take 4 off in these 2 s; a single one takes 2.
    EXPECT_EQ(*GamePlayCanvasController::useMagnet, left - 2);
    EXPECT_TRUE(ShowsText(MinutesAndSeconds(left - 2)));
}

TEST_F(Hud, SkippingForCoinsPaysOnceAndHandsOverThisLevelsCoins) {
    Play("pref Gold 1000.0");
    OpenLevel();
    // A leftover that has to be replaced: 300 is expected below, not 900 + 300.
    MainMenuManager::collectedWinGold = 900;  // from the last win
    GameManager::Instance()->CollectCoin(300);
    Play("tap skip");
    hud->SkipLevelCoinBtnClick();  // the button has gone grey, but a press may still come
    // The price is 300, so a second payment would leave 400. That the coins picked up also come to
    // 300 is chance; they are checked apart, in collectedWinGold.
    EXPECT_EQ(GameConfig::Gold, 700);
    EXPECT_TRUE(ShowsText("700"));
    EXPECT_EQ(*MainMenuManager::collectedWinGold, 300);
    // An assertion that ends the test on failure, since the next line calls back() and needs at
    // least one event.
    ASSERT_EQ(TimesSent("SkipLevel"), 1);
    EXPECT_EQ(Analytics::Sent().back().params.front().first, GameConfig::CurrentScene.Get());
}

TEST_F(Hud, TheCoinsPickedUpInTheLevelShowBesideTheCountOfThoseOwned) {
    Play("pref Gold 1000.0");
    OpenLevel();
    EXPECT_FALSE(ShowsText("+"));
    GameManager::Instance()->CollectCoin(100);
    Play("wait 0.1");
    EXPECT_TRUE(ShowsText("+100"));
    GameManager::Instance()->CollectCoin(100);
    Play("wait 0.1");
    EXPECT_TRUE(ShowsText("+200"));
    EXPECT_TRUE(ShowsText("1000")) << "they are paid at home";
}

TEST_F(Hud, TheCountersInTheCornerNeverCoverOneAnother) {
    Play("pref MagnetTime 30.0");
    OpenLevel();
    GameManager::Instance()->CollectCoin(100);
    hud->ShowHeartMinus(false, 1);
    hud->SetPosKeyChest({0, 2}, 0);
    Play("wait 0.6");
    const std::string_view shown[] = {"counters/coins",  "coins/picked", "counters/hearts", "hearts/change",
                                      "counters/magnet", "keys/slot0",   "keys/slot1",      "keys/slot2"};
    // The bounds are taken in the world, so that nodes under different parents can be compared.
    const auto area = [](std::string_view name) {
        const Ref<Node> node = Named(name);
        return node->ToWorld().Bounds(node->Area());
    };
    for (const std::string_view one : shown) {
        // A hidden counter would make the comparison meaningless, so each must be on screen first.
        ASSERT_TRUE(IsShown(one)) << one;
        for (const std::string_view other : shown) {
            // Takes each pair once and never a counter with itself: 8 names give 28 pairs.
            if (one < other) {
                EXPECT_FALSE(area(one).Overlaps(area(other))) << one << " covers " << other;
            }
        }
    }
}

TEST_F(Hud, SkippingWithTooFewCoinsOnlySaysSo) {
    // One coin short of the price of 300.
    Play("pref Gold 299.0");
    OpenLevel();
    Play("tap skip \n wait 0.2 \n expect text \"You are out of Golds\"");
    EXPECT_EQ(GameConfig::Gold, 299);
    EXPECT_EQ(TimesSent("SkipLevel"), 0);
}

TEST_F(Hud, OnceTheVictoryIsUnderWaySkippingCostsNothing) {
    Play("pref Gold 1000.0");
    OpenLevel();
    GameManager::Instance()->wined = true;
    Play("tap skip");
    EXPECT_EQ(GameConfig::Gold, 1000);
}

TEST_F(Hud, TheControlsGoAwayForADeathOrTheWinAndComeBackWithARevive) {
    OpenLevel();
    const auto controlsAfter = [&](EventID event) {
        // The event acts at once, so no frame is stepped before looking. The order of the three
        // events counts too: the revive brings the controls back, and only then can the victory be
        // seen to hide them.
        PostEvent(hud.Get(), event);
        return IsShown("hud/controls");
    };
    EXPECT_FALSE(controlsAfter(EventID::PlayerDead));
    EXPECT_TRUE(controlsAfter(EventID::RevivePlayer));
    EXPECT_FALSE(controlsAfter(EventID::Victory));
}

class FreeGift : public HudTest, public testing::WithParamInterface<int> {};

TEST_P(FreeGift, ComesOnceToAPlayerBackFromTwoDaysOfRewards) {
    const int day = GetParam();
    driver.SetRemote("engage_data", R"({"isChurn": true})");
    Play(fmt::format("pref day {}", day));
    OpenLevel(11);
    EXPECT_EQ(IsShown("giftSlot"), day >= 2);
    EXPECT_EQ(GameConfig::GotFreeGiftChurn, day >= 2);
    // Opens the game a second time on the same saved data: the gift is marked as received on the
    // first visit, so even on day 2 it does not return.
    Play("quit");
    OpenLevel(11);
    EXPECT_FALSE(IsShown("giftSlot"));
}

// The two days on either side of the limit day >= 2.
INSTANTIATE_TEST_SUITE_P(Days, FreeGift, testing::Values(1, 2));

}  // namespace
}  // namespace ember
