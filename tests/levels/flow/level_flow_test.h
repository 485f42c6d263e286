#pragma once

#include <sstream>

#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {

/// The real game, with bare test levels laid over its own: the shared frame, and stand-ins for the rest.
class LevelFlowTest : public GameTest {
protected:
    LevelFlowTest() : GameTest({.extraAssets = InSources("tests/levels/flow/assets")}) {}

    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    playtest::Player player{driver};
    std::ostringstream printed;
};

}  // namespace ember
