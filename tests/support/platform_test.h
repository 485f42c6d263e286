/*
 * Runs a platform beside the bare engine, and wraps each engine step in the platform's BeginFrame
 * and EndFrame. On quitting, the engine shuts down while the platform still exists.
 */
#pragma once

#include "platform/platform.h"
#include "playtest/temp_folder.h"
#include "support/engine_test.h"

namespace ember {

/// A bare engine with a platform on a fresh data folder.
class PlatformTest : public EngineTest {
protected:
    PlatformTest() { Relaunch(); }
    ~PlatformTest() override { Quit(); }

    void Quit() {
        engine->Shutdown();
        platform.reset();
    }
    void Relaunch() {
        Quit();
        EngineTest::Relaunch();
        platform.emplace(PlatformOptions{.dataFolder = folder.Path()});
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            platform->BeginFrame();
            EngineTest::Step();
            platform->EndFrame();
        }
    }
    // Repeated here because the inherited one would call the base Step, which leaves the platform
    // out.
    void RunFor(double seconds) { Step(std::lround(seconds / kFrameTime)); }

    // Outlives each Relaunch, so what one run saves the next can read.
    TempFolder folder;
    Log::Capture log;
    std::optional<Platform> platform;
};

}  // namespace ember
