#pragma once

#include <sstream>

#include "frame/flow/scene_mgr.h"
#include "frame/flow/transition_fx.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "playtest/screen.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {

/// The real game, with the home screen as it stands and, in the scene HomeWithRewards, with stand-ins for the
/// popups that it opens.
class HomeTest : public GameTest {
protected:
    static constexpr auto kWithRewards = "HomeWithRewards";

    /// On a profile that has claimed all seven days, so that the daily reward does not open by itself; its
    /// own tests set `Day`.
    HomeTest() : GameTest({.extraAssets = InSources("tests/home/assets")}) { GameConfig::Day = 7; }

    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    /// Comes home as the end of that level leaves it, and waits until the screen is laid out.
    void ArriveFromLevel(int level, bool isWon, int coins = 0, const std::string& scene = kWithRewards) {
        if (!driver.IsLaunched()) Play("scene Blank");
        GameConfig::CurrentLevel = level;
        if (isWon) GameConfig::SetLevelUnLock(level);
        MainMenuManager::isWin = isWon;
        MainMenuManager::isHome = false;
        MainMenuManager::collectedWinGold = coins;
        Arrive(scene);
    }

    /// Comes home by choice, from a pause page.
    void Visit(const std::string& scene = kWithRewards) {
        if (!driver.IsLaunched()) Play("scene Blank");
        MainMenuManager::isHome = true;
        Arrive(scene);
    }

    static bool IsShown(std::string_view name) { return Named(name)->IsActiveInScene(); }

    playtest::Player player{driver};
    std::ostringstream printed;

private:
    void Arrive(const std::string& scene) {
        SceneMgr::Instance()->LoadSceneWithName(scene);
        ASSERT_TRUE(
            driver.WaitUntil([&] { return Scenes::ActiveName() == scene && *TransitionFX::fadeDone; }));
        driver.Wait(0.3);
    }
};

}  // namespace ember
