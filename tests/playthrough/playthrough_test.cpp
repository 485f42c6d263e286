#include <fstream>
#include <sstream>

#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// On a clock of its own, so that the popups that come with the time of day come the same in every run.
class Playthrough : public GameTest {
protected:
    Playthrough() : GameTest({.clock = ParseDateTime("2026-03-01T10:00:00")}) {}

    void Play(const std::string& file) {
        std::ifstream script(InSources("tests/playthrough") / file);
        std::ostringstream printed;
        playtest::Player player(driver);
        playtest::ScriptRunner(driver, player, printed, InSources("tests/playthrough")).Run(script);
    }
};

TEST_F(Playthrough, TakesAFreshProfileThroughEveryLevel) {
    EXPECT_NO_THROW(Play("whole_game.play"));
    EXPECT_EQ(driver.FaultCount(), 0);
}

}  // namespace
}  // namespace ember
