#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "frame/profile/game_config.h"
#include "platform/preferences.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/temp_folder.h"
#include "support/folders.h"
#include "support/game_test.h"

// The real game is killed at random moments while it plays the first levels. A child plays; after each frame
// whose changes are committed it tells what the player has earned by then. The profile must open again and
// hold at least that much.

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;

/// What a player earns on the way through the first levels. Keys open chests there, but coins are not spent.
struct Earned {
    float gold = 0;
    int levels = 0;
    int wins = 0;

    static Earned Now() {
        return {GameConfig::Gold, GameConfig::GetlevelUnlock(), Preferences::GetInt("win")};
    }
    bool Holds(const Earned& earlier) const {
        return gold >= earlier.gold && levels >= earlier.levels && wins >= earlier.wins;
    }
};

void PrintTo(const Earned& earned, std::ostream* out) {
    *out << earned.gold << " gold, " << earned.levels << " levels, " << earned.wins << " wins";
}

[[noreturn]] void PlayAndReport(const std::filesystem::path& folder, int reports) {
    try {
        playtest::Driver driver({.dataFolder = folder});
        // The frame before has ended, and its changes are committed.
        driver.beforeFrame = [&] {
            if (!driver.IsLaunched()) return;
            const Earned earned = Earned::Now();
            if (write(reports, &earned, sizeof earned) < 0) _exit(1);
        };
        playtest::Player player(driver);
        std::ostringstream printed;
        std::ifstream script(InSources("tests/playthrough/first_levels.play"));
        playtest::ScriptRunner(driver, player, printed, InSources("tests/playthrough")).Run(script);
        driver.Quit();
        _exit(driver.FaultCount() == 0 ? 0 : 3);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The child could not play: {}\n", error.what());
        _exit(2);
    }
}

struct ChildsPlay {
    std::vector<Earned> reports;
    int status = 0;
};

/// Plays in a child, killed after `patience` if it is still playing by then.
ChildsPlay PlayInChild(const std::filesystem::path& folder, std::optional<Clock::duration> patience) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        close(ends[0]);
        PlayAndReport(folder, ends[1]);
    }
    close(ends[1]);
    if (patience) {
        std::this_thread::sleep_for(*patience);
        kill(child, SIGKILL);
    }
    ChildsPlay run;
    for (Earned earned; read(ends[0], &earned, sizeof earned) == sizeof earned;)
        run.reports.push_back(earned);
    close(ends[0]);
    waitpid(child, &run.status, 0);
    return run;
}

int KillCount() {
    const char* asked = std::getenv("EMBER_KILLS");
    return asked ? std::atoi(asked) : 8;
}

TEST(KilledGame, TheProfileOpensAgainWithAllThatWasEarnedInEarlierFrames) {
    Log::Capture log;
    TempFolder first;
    const Clock::time_point start = Clock::now();
    const ChildsPlay whole = PlayInChild(first.Path(), std::nullopt);
    const Clock::duration length = Clock::now() - start;
    ASSERT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0) << "status " << whole.status;
    ASSERT_FALSE(whole.reports.empty());
    for (size_t frame = 1; frame < whole.reports.size(); ++frame)
        ASSERT_TRUE(whole.reports[frame].Holds(whole.reports[frame - 1]))
            << "nothing is spent on the way: frame " << frame << " of " << whole.reports.size() << ": "
            << testing::PrintToString(whole.reports[frame]) << " after "
            << testing::PrintToString(whole.reports[frame - 1]);
    EXPECT_GT(whole.reports.back().levels, 3);
    EXPECT_GT(whole.reports.back().gold, 0);
    EXPECT_GT(whole.reports.back().wins, 3);

    std::mt19937_64 moments(13);
    for (int kill = 0; kill < KillCount(); ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        TempFolder folder;
        const auto moment = std::uniform_int_distribution<Clock::rep>(0, length.count())(moments);
        const ChildsPlay killed = PlayInChild(folder.Path(), Clock::duration(moment));

        playtest::Driver relaunched({.dataFolder = folder.Path()});
        EXPECT_EQ(Preferences::Trouble(), "");
        const Earned kept = Earned::Now();
        const Earned reported = killed.reports.empty() ? Earned{} : killed.reports.back();
        EXPECT_TRUE(kept.Holds(reported))
            << testing::PrintToString(kept) << " after " << testing::PrintToString(reported);
        relaunched.Launch();
        relaunched.Wait(2);
        relaunched.Quit();
        EXPECT_EQ(relaunched.FaultCount(), 0);
        EXPECT_THAT(folder.List(), testing::Each(testing::Not(testing::HasSubstr("damaged"))));
    }
}

}  // namespace
}  // namespace ember
