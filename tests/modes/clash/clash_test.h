#pragma once

#include <sstream>

#include "frame/profile/game_config.h"
#include "modes/clash/clash_battle.h"
#include "modes/clash/clash_fighters.h"
#include "modes/clash/clash_screens.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "support/game_test.h"
#include "support/scene_tools.h"

namespace ember {

/// The clash scene of the real game, on a fresh profile.
class ClashTest : public GameTest {
protected:
    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    void Enter() { Play("scene ClashModeScene \n wait 0.5"); }

    static Ref<ClashModeLevelManager> Battle() { return ClashModeLevelManager::Instance(); }

    /// Fights the level from the Fight button until its result popup has opened.
    void FightToTheEnd() {
        Play("tap fight");
        ASSERT_TRUE(driver.WaitUntil([] { return Named("result")->IsActiveInScene(); }));
        driver.Wait(0.5);
    }

    /// Taps it again and again while it can be reached, as an impatient player does.
    void Hammer(const std::string& button) {
        for (int tap = 0; tap < 8; ++tap) {
            try {
                Play("tap " + button);
            } catch (const playtest::StepFailure&) {
            }
            driver.Wait(0.3);
        }
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

}  // namespace ember
