#pragma once

#include <sstream>

#include "playtest/script.h"
#include "support/frame_test.h"

namespace ember {

/// The real game, played from its start gate by scripts.
class FlowTest : public FrameTest {
protected:
    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    playtest::Player player{driver};
    std::ostringstream printed;
};

}  // namespace ember
