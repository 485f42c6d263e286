#pragma once

#include "playtest/driver.h"
#include "support/scene_tools.h"

namespace ember {

/// The real game on a fresh profile, not yet launched. A fault that the test does not take fails it.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const playtest::DriverOptions& options = {}) : driver(options) {}
    ~GameTest() override {
        driver.Quit();
        EXPECT_EQ(driver.FaultCount(), 0);
    }

    Log::Capture log;
    playtest::Driver driver;
};

}  // namespace ember
