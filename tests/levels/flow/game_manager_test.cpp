/*
 * Checks what the game manager does with kills, wins, swaps and deaths, from the flags it sets to
 * the scene that follows. Play() runs script lines against the real game, while Kill() sets the
 * win flags directly, so a win needs no fighting. Coins, level numbers and analytics events are
 * then read back to see what a win handed on. Remote settings are given before a level is played,
 * and "quit" separates one run from the next.
 */
#include "levels/flow/game_manager.h"

#include "engine/graphics/sprite.h"
#include "engine/kits/follow_camera.h"
#include "frame/events.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "levels/camera/camera_controller.h"
#include "levels/flow/level_flow_test.h"
#include "platform/online/analytics.h"
#include "services/api.h"

namespace ember {
namespace {

// Returns a count and not just a yes, so a test can tell an event sent once from one sent twice.
long Sent(const std::string& name) {
    return std::ranges::count(Analytics::Sent(), name, &AnalyticsEvent::name);
}

class GameManagerTest : public LevelFlowTest {
protected:
    Ref<GameManager> Manager() { return GameManager::Instance(); }

    // The flags are overwritten, not added to: after Kill(true, false) the second kill is
    // Kill(true, true).
    void Kill(bool fire, bool ice) {
        Manager()->redWin = fire;
        Manager()->blueWin = ice;
        Manager()->CheckWin(0);
    }
};

TEST_F(GameManagerTest, OneKillChangesNothingAndTheSecondWinsOnce) {
    Play("level 1");
    int victories = 0;
    RegisterListener(Manager().Get(), EventID::Victory, [&] { ++victories; });
    Kill(true, false);
    EXPECT_FALSE(Manager()->win || Manager()->wined);

    // The coins are collected before the winning kill, since the win hands over the amount held at
    // that moment.
    Manager()->CollectCoin(7);
    Kill(true, true);
    // Both flags are still set, so this call meets the conditions for a win again; victories stays
    // at 1 because the level is already won.
    Manager()->CheckWin(0);
    EXPECT_TRUE(Manager()->win && Manager()->wined);
    EXPECT_EQ(victories, 1);
    EXPECT_FALSE(Named("zoom")->IsActive());
    EXPECT_EQ(*MainMenuManager::collectedWinGold, 7);
    EXPECT_EQ(Saved<int>("win").Get(), 1);

    // Without chained levels every win goes home, and leaves the coins to the home screen.
    Play("wait 2.7 \n expect scene Level_1 \n until scene Home");
    EXPECT_EQ(Sent("Lv_Com1"), 1);
    EXPECT_TRUE(*MainMenuManager::isWin);
    EXPECT_EQ(GameConfig::GetlevelUnlock(), 1);
    EXPECT_EQ(GameConfig::Gold.Get(), 0);
}

TEST_F(GameManagerTest, ARescueWinHoldsTheShowForHalfASecondEvenInAFrozenLevel) {
    Play("level 5");
    Manager()->redWin = Manager()->blueWin = true;
    // With time scaled to 0, the half second can only pass if the delay counts unscaled time. The
    // win is marked at once, but its show is still missing after 0.45 s and there after 0.55 s.
    Time::SetScale(0);
    Manager()->CheckWin(12);
    EXPECT_TRUE(Manager()->wined);
    EXPECT_EQ(Saved<int>("win").Get(), 0);
    Play("wait 0.45");
    EXPECT_EQ(Saved<int>("win").Get(), 0);
    Play("wait 0.1");
    EXPECT_EQ(Saved<int>("win").Get(), 1);
}

TEST_F(GameManagerTest, ChainedLevelsGoOnToTheNextWithTheirCoinsUpToTheRemoteLimit) {
    // With a limit of 2, levels 1 and 2 lead on to the next level and bank their 5 coins. Level 3
    // lies above it, so it goes home with Gold still at 0 and isWin set.
    struct Case {
        int level;
        int mergeLevelMax;
        std::string next;
        float gold;
    };
    for (const Case& each : {Case{1, 2, "Level_2", 5}, Case{2, 2, "Level_3", 5}, Case{3, 2, "Home", 0}}) {
        SCOPED_TRACE(each.level);
        driver.SetRemote("level_remote", fmt::format(R"({{"MergeLevelMax": {}}})", each.mergeLevelMax));
        Play(fmt::format("level {}", each.level));
        // Gold carries over from the pass before: without this reset the second case would find 10
        // instead of 5.
        GameConfig::Gold = 0;
        Manager()->CollectCoin(5);
        Kill(true, true);
        Play("until scene " + each.next);
        EXPECT_EQ(GameConfig::Gold.Get(), each.gold);
        EXPECT_EQ(GameConfig::CurrentLevel.Get(), each.next == "Home" ? each.level : each.level + 1);
        EXPECT_EQ(*MainMenuManager::isWin, each.next == "Home");
        Play("quit");
    }
}

TEST_F(GameManagerTest, FromTheRemoteLevelOnEveryWinWaitsForAnInterstitial) {
    // The remote value is 3, so level 2 goes straight home and level 3 is the first to wait for
    // the ad.
    for (const auto& [level, waits] : std::vector<std::pair<int, bool>>{{2, false}, {3, true}}) {
        SCOPED_TRACE(level);
        driver.SetRemote(
            "apiInfor_android",
            fmt::format(R"({{"BundleId": "{}", "IsUseInterstitial": true, "InterstitialInterval": 0}})",
                        API::kAppId));
        Play(fmt::format("remote game_remote {{\"LevelShowInter\": 3}} \n ads leave \n level {}", level));
        Kill(true, true);
        // Long enough for a win without an ad to reach Home. An ad left open must still hold level
        // 3 in its own scene, and closing it lets the level go.
        Play("wait 6");
        EXPECT_EQ(Scenes::ActiveName(), waits ? fmt::format("Level_{}", level) : "Home");
        Play("ads close \n until scene Home \n quit");
    }
}

// Skipping a level for coins starts the delay without a victory show: it must act once, and hand the home
// screen this level's coins rather than those of the last win.
TEST_F(GameManagerTest, ASkippedLevelActsOnceAndHandsOverItsOwnCoins) {
    Play("level 1");
    // Stands for the coins of an earlier win; the skipped level must replace the 40 with its own
    // 3.
    MainMenuManager::collectedWinGold = 40;
    Manager()->CollectCoin(3);
    EXPECT_TRUE(Manager()->StartDelayVictory());
    // The first call claims the delay and returns true, and only then is the coroutine started.
    // The false of the second call keeps a caller from starting it twice.
    EXPECT_FALSE(Manager()->StartDelayVictory());
    Manager()->Start(Manager()->OnDelayVictory());
    Play("until scene Home");
    EXPECT_EQ(Sent("Lv_Com1"), 1);
    EXPECT_EQ(*MainMenuManager::collectedWinGold, 3);
    EXPECT_FALSE(Manager()->win);
}

TEST_F(GameManagerTest, ALevelsStartIsReportedOnlyTheFirstTime) {
    // The first play stores 2 in LastestLevel, which survives the quit, so the second play of
    // level 2 is no longer new. Level 5 is, and gets reported.
    Play("level 2 \n expect pref LastestLevel 2 \n quit \n level 2");
    EXPECT_FALSE(Analytics::WasSent("Lv_Start2"));
    Play("quit \n level 5");
    EXPECT_TRUE(Analytics::WasSent("Lv_Start5"));
}

TEST_F(GameManagerTest, ASwapFollowsTheOtherHeroEndsSlowMotionAndKeepsAFreeze) {
    Play("level 1 \n wait 0.5");
    const Ref<FollowCamera> camera = FollowCamera::Main();
    int swaps = 0;
    RegisterListener(Manager().Get(), EventID::SwapPlayer, [&] { ++swaps; });
    // A scale of 0.05 is slow motion, which a swap ends by restoring scale 1 and a physics step of
    // 0.02. A scale of 0, set further down, is a freeze and must outlast the swap.
    Time::SetScale(0.05f);
    Time::SetPhysicsStep(0.001f);
    Manager()->Swap();
    EXPECT_FALSE(Manager()->fire);
    EXPECT_EQ(camera->targets, std::vector{HeroObject(false)});
    EXPECT_EQ(Named<Sprite>("testPad")->color, Color::Hex(0x35b6ff));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::PhysicsStep(), 0.02f);

    Time::SetScale(0);
    Manager()->Swap();
    EXPECT_TRUE(Manager()->fire);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(camera->targets, std::vector{HeroObject(true)});

    // While the camera zooms a swap is refused: the hero stays the same and no third event is
    // posted.
    CameraController::isZoom = true;
    Manager()->Swap();
    EXPECT_TRUE(Manager()->fire);
    EXPECT_EQ(swaps, 2);
    // The flag is static, so left on it would block swaps in later tests.
    CameraController::isZoom = false;
}

TEST_F(GameManagerTest, ADeathFreezesTheLevelUntilTheTimeControlLiftsIt) {
    Play("level 1 \n wait 0.5");
    Manager()->Die();
    driver.Step();
    EXPECT_LT(Time::Scale(), 0.1f);
    Play("wait 1");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(LevelTheme, FollowsTheBuildIndexInBlocksOfTenUpToAHundred) {
    // Ten indexes share a theme and four themes repeat: 31 is in the fourth block and gives
    // Theme4, 50 in the fifth starts again at Theme1, and 95 and 100 in the tenth give Theme2.
    // Above 100 the theme passed as second argument comes back unchanged.
    const std::vector<std::pair<int, LevelTheme>> cases{{3, LevelTheme::Theme1},  {10, LevelTheme::Theme1},
                                                        {11, LevelTheme::Theme2}, {15, LevelTheme::Theme2},
                                                        {31, LevelTheme::Theme4}, {50, LevelTheme::Theme1},
                                                        {95, LevelTheme::Theme2}, {100, LevelTheme::Theme2}};
    for (const auto& [index, theme] : cases)
        EXPECT_EQ(ThemeOfBuildIndex(index, LevelTheme::Theme3), theme) << index;
    EXPECT_EQ(ThemeOfBuildIndex(120, LevelTheme::Theme3), LevelTheme::Theme3);
    EXPECT_EQ(ThemeName(LevelTheme::Theme2), "Glacier");
}

}  // namespace
}  // namespace ember
