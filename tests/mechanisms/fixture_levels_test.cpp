#include <fstream>
#include <sstream>

#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// The level that the fixture levels stand for: after level 20, so that neither intro nor kind gets in the
/// way.
constexpr int kLevel = 21;

struct Run {
    std::filesystem::path script;
    std::uint64_t seed;
};

void PrintTo(const Run& run, std::ostream* out) {
    *out << run.script.stem() << " with the seed " << run.seed;
}

std::vector<Run> Runs() {
    std::vector<Run> runs;
    for (const auto& file : std::filesystem::directory_iterator(InSources("tests/mechanisms/walkthroughs"))) {
        for (const std::uint64_t seed : {1, 2}) runs.push_back({file.path(), seed});
    }
    std::ranges::sort(runs, {}, [](const Run& run) { return std::pair(run.script, run.seed); });
    return runs;
}

/// Each level of beams, ice, gates and chains is won by its walkthrough, through the mechanisms, without a
/// death.
class FixtureLevel : public GameTest, public testing::WithParamInterface<Run> {
protected:
    FixtureLevel()
        : GameTest({.seed = GetParam().seed, .extraAssets = InSources("tests/mechanisms/assets")}) {}
};

TEST_P(FixtureLevel, IsWonByItsWalkthroughWithoutADeath) {
    std::ostringstream printed;
    playtest::Player player(driver);
    std::ifstream script(GetParam().script);
    EXPECT_NO_THROW(playtest::ScriptRunner(driver, player, printed).Run(script));
    EXPECT_TRUE(Analytics::WasSent(fmt::format("Lv_Com{}", kLevel)));
    EXPECT_FALSE(Analytics::WasSent(fmt::format("Lv_Failed{}", kLevel)));
}

INSTANTIATE_TEST_SUITE_P(Levels, FixtureLevel, testing::ValuesIn(Runs()), [](const auto& info) {
    return fmt::format("{}_seed{}", info.param.script.stem().string(), info.param.seed);
});

}  // namespace
}  // namespace ember
