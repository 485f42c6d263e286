#pragma once

#include "playtest/driver.h"

// Launches of a returning player that go from the splash to a place of one's choice. Each returns once the
// mask has opened there, and throws a `StepFailure` if the game ends up elsewhere.

namespace ember::playtest {

void LaunchIntoScene(Driver& driver, const std::string& name);
/// Makes it the current level, and unlocks nothing.
void LaunchIntoLevel(Driver& driver, int level);
/// Waits for the game to bring that level on by itself.
void AwaitLevel(Driver& driver, int level);

}  // namespace ember::playtest
