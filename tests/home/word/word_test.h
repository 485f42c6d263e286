#pragma once

#include <fstream>
#include <sstream>

#include "frame/profile/game_config.h"
#include "home/word/letters.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {

/// The real game and its levels, with a home screen that has more word chests: `WordChests`.
class WordTest : public GameTest {
protected:
    WordTest() : GameTest({.extraAssets = InSources("tests/home/word/assets")}) {}

    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }
    /// Wins the level as its walkthrough does, and waits for the home screen.
    void WinLevel(int level) {
        if (driver.IsLaunched()) driver.Restart();
        std::ifstream script(InSources(fmt::format("tests/walkthroughs/Level_{}.play", level)));
        playtest::ScriptRunner(driver, player, printed).Run(script);
        Play("until scene Home");
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

}  // namespace ember
