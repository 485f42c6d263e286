#include "levels/loader/level_file.h"
#include "playtest/heroes.h"
#include "playtest/player.h"
#include "playtest/shortcuts.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// How long each hero is steered in a turn, and how many turns each gets.
constexpr double kTurnSeconds = 12;
constexpr int kTurns = 3;
constexpr double kJumpEvery = 0.4;

/// The levels whose mechanisms must matter: from 11 on, all but the bonus and the run levels.
std::vector<int> LevelsWithMechanisms() {
    std::vector<int> levels;
    for (const auto& file : std::filesystem::directory_iterator(InSources("assets/levels"))) {
        const std::string stem = file.path().stem().string();
        if (!stem.starts_with("Level_")) continue;
        const int level = std::stoi(stem.substr(6));
        if (level >= 11 && level % 10 != 0 && level % 10 != 6) levels.push_back(level);
    }
    std::ranges::sort(levels);
    return levels;
}

/// A player who steers each hero in turn straight at his enemy and jumps at whatever is in the way.
class HeadingForTheEnemy : public GameTest, public testing::WithParamInterface<int> {
protected:
    const std::string number = std::to_string(GetParam());

    bool IsOver() const {
        return Analytics::WasSent("Lv_Com" + number) || Analytics::WasSent("Lv_Failed" + number);
    }

    bool AnyoneDied() const { return std::ranges::any_of(playtest::Heroes(), &playtest::HeroView::isDead); }

    /// Returns false once the run is over: the level won or lost, or a hero dead.
    bool Charge(playtest::Player& player) {
        const std::optional<playtest::HeroView> hero = playtest::SteeredHero();
        if (!hero) return false;
        const LevelFile& level = *LevelFile::Find(Scenes::ActiveName());
        const float enemy = level.PointOf(hero->name == "fire" ? 'R' : 'B')->x;
        player.Hold(enemy < hero->position.x ? Key::Left : Key::Right);
        for (double time = 0; time < kTurnSeconds; time += kJumpEvery) {
            player.Press(Key::Jump);
            driver.Wait(kJumpEvery);
            if (IsOver() || AnyoneDied()) return false;
        }
        player.Hold(std::nullopt);
        return true;
    }
};

TEST_P(HeadingForTheEnemy, DoesNotWin) {
    playtest::LaunchIntoLevel(driver, GetParam());
    playtest::Player player(driver);
    driver.Wait(2);
    for (int turn = 0; turn < kTurns * 2 && Charge(player); ++turn) {
        player.Press(Key::Swap);
        driver.Wait(0.5);
    }
    EXPECT_FALSE(Analytics::WasSent("Lv_Com" + number));
}

INSTANTIATE_TEST_SUITE_P(Levels, HeadingForTheEnemy, testing::ValuesIn(LevelsWithMechanisms()),
                         [](const auto& info) { return fmt::format("Level_{}", info.param); });

}  // namespace
}  // namespace ember
