/*
 * Starts, steps and photographs a bare engine, and checks for untaken faults before an engine is
 * replaced and after the last one shuts down.
 */
#include "support/engine_test.h"

namespace ember {

EngineTest::~EngineTest() {
    engine->Shutdown();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

void EngineTest::Relaunch(std::uint64_t seed) {
    if (engine) {
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }
    engine.emplace(EngineOptions{.assetFolders = {InSources("tests/fixtures")}, .seed = seed});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(kFrameTime);
}

Bitmap EngineTest::Screenshot() {
    // The display is kept between shots and made anew only when the screen size has changed.
    if (!display || display->PixelSize() != Graphics::ScreenSize()) {
        display.emplace(DisplayOptions{.size = Graphics::ScreenSize(), .offscreen = true});
    }
    return display->Capture(Graphics::Draw());
}

}  // namespace ember
