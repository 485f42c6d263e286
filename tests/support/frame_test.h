#pragma once

#include "support/game_test.h"

namespace ember {

/// The real game, with the assets in tests/frame/assets laid over its own.
class FrameTest : public GameTest {
protected:
    FrameTest() : GameTest({.extraAssets = InSources("tests/frame/assets")}) {}

    void ChangeScene() {
        Scenes::Load("Blank");
        driver.Step();
    }
};

}  // namespace ember
