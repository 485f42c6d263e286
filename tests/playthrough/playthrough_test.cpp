/*
 * Runs whole play scripts against the game, then judges the run by its fault count, the analytics
 * file and the stored reward count. A script step that fails throws out of Play, which is why the
 * calls are wrapped in EXPECT_NO_THROW.
 */
#include <fstream>
#include <sstream>

#include "playtest/script.h"
#include "services/api.h"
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

    /// Analytics lines that mention it, over all launches.
    int TimesSent(std::string_view mention) const {
        std::ifstream file(driver.DataFolder() / "analytics.jsonl");
        int times = 0;
        // Counts lines, not mentions: a line that holds the text twice still adds 1. A file that
        // was never written gives 0.
        for (std::string line; std::getline(file, line);) times += line.find(mention) != line.npos ? 1 : 0;
        return times;
    }
};

TEST_F(Playthrough, TakesAFreshProfileThroughEveryLevel) {
    EXPECT_NO_THROW(Play("whole_game.play"));
    EXPECT_EQ(driver.FaultCount(), 0);
}

TEST_F(Playthrough, SitsOutTheAdsOfThirtyLevelsWithEveryKindOn) {
    EXPECT_NO_THROW(Play("ads_on.play"));
    EXPECT_EQ(driver.FaultCount(), 0);
    EXPECT_GT(TimesSent("Inter_Impression"), 1);
    EXPECT_GT(TimesSent("Reward_Completed"), 1);
    // Ties what was granted to what was reported: a reward paid twice, or paid without its event,
    // makes the two differ.
    EXPECT_EQ(API::rewardCount.Get(), TimesSent("Reward_Completed"));
}

TEST_F(Playthrough, PlaysThirtyLevelsWhileEveryAdFailsAndGrantsNothingForThem) {
    EXPECT_NO_THROW(Play("ads_fail.play"));
    EXPECT_EQ(driver.FaultCount(), 0);
    EXPECT_GT(TimesSent("Inter_FailedToDisplay"), 1);
    EXPECT_GT(TimesSent("Reward_FailedToDisplay"), 1);
    // The quotes belong to the search, so that just the whole JSON string matches and not a longer
    // name with Cancel in it.
    EXPECT_GT(TimesSent(R"("Cancel")"), 1);
    for (const char* success : {"Inter_Impression", "Reward_Impression", R"("Completed")"})
        EXPECT_EQ(TimesSent(success), 0) << success;
    EXPECT_EQ(API::rewardCount.Get(), 0);
}

}  // namespace
}  // namespace ember
