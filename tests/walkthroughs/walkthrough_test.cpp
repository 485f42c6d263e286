#include <fstream>
#include <sstream>

#include "levels/bombs/drone_controller.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// The longest that a walkthrough may take, from the level's first frame to the report of its win.
constexpr double kLongestSeconds = 90;

struct Run {
    std::filesystem::path script;
    std::uint64_t seed;
};

void PrintTo(const Run& run, std::ostream* out) {
    *out << run.script.stem() << " with the seed " << run.seed;
}

std::vector<Run> Runs() {
    std::vector<Run> runs;
    for (const auto& file : std::filesystem::directory_iterator(InSources("tests/walkthroughs"))) {
        if (file.path().extension() != ".play") continue;
        for (const std::uint64_t seed : {1, 2}) runs.push_back({file.path(), seed});
    }
    std::ranges::sort(runs, {}, [](const Run& run) { return std::pair(run.script, run.seed); });
    return runs;
}

/// A level's walkthrough wins it without a death, with any seed, in time.
class Walkthrough : public GameTest, public testing::WithParamInterface<Run> {
protected:
    Walkthrough() : GameTest({.seed = GetParam().seed}) {
        driver.beforeFrame = [this] {
            if (!firstFrame && Scenes::ActiveName() == level) firstFrame = driver.FrameCount();
            if (!winFrame && Analytics::WasSent("Lv_Com" + number)) winFrame = driver.FrameCount();
            if (winFrame) return;
            for (const Ref<DroneController>& drone : World::FindAll<DroneController>())
                countdownUsed = std::max(countdownUsed, drone->curentTime / drone->totalTime);
        };
    }

    const std::string level = GetParam().script.stem();
    const std::string number = level.substr(level.find('_') + 1);
    std::optional<std::int64_t> firstFrame;
    std::optional<std::int64_t> winFrame;
    /// How much of a limited-time level's countdown the walkthrough took.
    float countdownUsed = 0;
};

TEST_P(Walkthrough, WinsItsLevelWithoutADeath) {
    std::ostringstream printed;
    playtest::Player player(driver);
    std::ifstream script(GetParam().script);
    EXPECT_NO_THROW(playtest::ScriptRunner(driver, player, printed).Run(script));
    driver.Step();
    ASSERT_TRUE(firstFrame && winFrame) << "the walkthrough does not win " << level;
    EXPECT_FALSE(Analytics::WasSent("Lv_Failed" + number));
    EXPECT_LE((*winFrame - *firstFrame) * playtest::Driver::kFrameTime, kLongestSeconds);
    EXPECT_LE(countdownUsed, 0.75f) << "the walkthrough leaves less than a quarter of the countdown";
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Walkthrough);
INSTANTIATE_TEST_SUITE_P(Levels, Walkthrough, testing::ValuesIn(Runs()), [](const auto& info) {
    return fmt::format("{}_seed{}", info.param.script.stem().string(), info.param.seed);
});

}  // namespace
}  // namespace ember
