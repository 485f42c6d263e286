/*
 * Lets random input loose on the game from six starting points, and expects that every place it
 * ends up in can be left. Each case brings its seed, an optional profile script and a first step,
 * and faults are counted by GameTest when the fixture goes.
 */
#include <sstream>

#include "playtest/script.h"
#include "support/game_test.h"

namespace ember::playtest {
namespace {

/// Where the monkey starts, and on what profile: a script of `tools/playtest/profiles`, or none for a fresh
/// one.
struct Shake {
    std::string name;
    std::string profile;
    std::string start;
    std::uint64_t seed;
};

class Monkey : public GameTest, public testing::WithParamInterface<Shake> {
protected:
    // The parameter is already set when the fixture is built, so the seed can go into the driver's
    // options.
    Monkey() : GameTest({.seed = GetParam().seed}) {}

    void Play(const std::string& script) {
        // Each call makes a new runner, but driver and player stay, so the start step continues
        // from the profile's state.
        ScriptRunner(driver, player, printed, InSources("tools/playtest/profiles")).Run(script);
    }

    Player player{driver};
    std::ostringstream printed;
};

TEST_P(Monkey, LeavesNoFaultAndNoScreenThatCannotBeLeft) {
    const Shake& shake = GetParam();
    if (!shake.profile.empty()) Play("play " + shake.profile);
    // The second round begins wherever the first "leave" led.
    EXPECT_NO_THROW(Play(shake.start + "\nmonkey 20\nleave\nmonkey 10\nleave"));
}

// GoogleTest takes only letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(EveryKindOfScene, Monkey,
                         testing::Values(Shake{"FreshFromTheStartGate", "", "launch", 1},
                                         Shake{"FreshInTheArena", "", "scene Arena", 2},
                                         Shake{"MidGameInARunLevel", "mid_game.play", "level 16", 3},
                                         Shake{"MidGameInTheClash", "mid_game.play", "scene ClashModeScene",
                                               4},
                                         Shake{"FinishedAtHome", "finished.play", "scene Home", 211},
                                         Shake{"FinishedInTheTsunami", "finished.play", "scene Tsunami", 6}),
                         [](const testing::TestParamInfo<Shake>& info) { return info.param.name; });

}  // namespace
}  // namespace ember::playtest
