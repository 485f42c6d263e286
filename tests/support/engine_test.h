#pragma once

#include "engine/engine.h"
#include "engine/graphics/output/display.h"
#include "support/scene_tools.h"

namespace ember {

/// A bare engine on the assets in tests/fixtures. A fault that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameTime = 1.0 / 60;

    EngineTest() { Relaunch(); }
    ~EngineTest() override;

    void Relaunch(std::uint64_t seed = 1);
    void Step(int frames = 1);
    void RunFor(double seconds) { Step(std::lround(seconds / kFrameTime)); }

    /// The screen as it stands, drawn without a window.
    Bitmap Screenshot();

    std::optional<Engine> engine;
    std::optional<Display> display;
};

}  // namespace ember
