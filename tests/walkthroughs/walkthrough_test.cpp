#include <fstream>
#include <sstream>

#include "home/offers/skin_in_game.h"
#include "home/word/letters.h"
#include "levels/bombs/drone_controller.h"
#include "levels/combat/knife_in_game.h"
#include "levels/pickups/key_chest.h"
#include "levels/pickups/reward_items.h"
#include "playtest/heroes.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// The longest that a walkthrough may take, from the level's first frame to the report of its win.
constexpr double kLongestSeconds = 90;

/// A long-range weapon: the hero kills from farther and dashes farther, which a level must allow for.
constexpr int kLongRangeWeapon = 8;

struct Run {
    std::filesystem::path script;
    std::uint64_t seed;
    /// The weapon the player carries, or none for the default.
    std::optional<int> weapon;
};

/// What the letter, the chest key and the other pickups of the level cover, shown or not.
std::vector<Rect> PickupAreas() {
    std::vector<Rect> areas;
    for (const Ref<Node>& root : World::Roots()) {
        root->Visit([&](Node& node) {
            const bool isPickup = node.Get<LetterIngameController>() || node.Get<KeyChest>() ||
                                  node.Get<RewardPickup>() || node.Get<KnifeInGame>() ||
                                  node.Get<SkinInGame>();
            if (const Ref<Collider> collider = node.Get<Collider>(); isPickup && collider)
                areas.push_back(collider->Bounds());
            return true;
        });
    }
    return areas;
}

/// Where a hero's body is, as his collider has it.
Rect BodyOf(const playtest::HeroView& hero) {
    return {hero.position + Vec2{-0.3f, 0}, hero.position + Vec2{0.3f, 1.2f}};
}

void PrintTo(const Run& run, std::ostream* out) {
    *out << run.script.stem() << " with the seed " << run.seed;
    if (run.weapon) *out << " and the weapon " << *run.weapon;
}

std::vector<Run> Runs() {
    std::vector<Run> runs;
    for (const auto& file : std::filesystem::directory_iterator(InSources("tests/walkthroughs"))) {
        if (file.path().extension() != ".play") continue;
        for (const std::uint64_t seed : {1, 2}) runs.push_back({file.path(), seed, std::nullopt});
        runs.push_back({file.path(), 1, kLongRangeWeapon});
    }
    std::ranges::sort(runs, {}, [](const Run& run) { return std::tuple(run.script, run.seed, run.weapon); });
    return runs;
}

/// A level's walkthrough wins it without a death, with any seed and any weapon, in time.
class Walkthrough : public GameTest, public testing::WithParamInterface<Run> {
protected:
    Walkthrough() : GameTest({.seed = GetParam().seed}) {
        driver.beforeFrame = [this] { Watch(); };
    }

    /// Notes when the level starts and is won, which pickups a hero has touched, and the countdown's use.
    void Watch() {
        if (!winFrame && Analytics::WasSent("Lv_Com" + number)) winFrame = driver.FrameCount();
        if (winFrame || Scenes::ActiveName() != level) return;
        if (!firstFrame) {
            firstFrame = driver.FrameCount();
            unreached = PickupAreas();
        }
        for (const playtest::HeroView& hero : playtest::Heroes())
            std::erase_if(unreached, [&](const Rect& pickup) { return pickup.Overlaps(BodyOf(hero)); });
        for (const Ref<DroneController>& drone : World::FindAll<DroneController>())
            countdownUsed = std::max(countdownUsed, drone->curentTime / drone->totalTime);
    }

    const std::string level = GetParam().script.stem();
    const std::string number = level.substr(level.find('_') + 1);
    std::optional<std::int64_t> firstFrame;
    std::optional<std::int64_t> winFrame;
    std::vector<Rect> unreached;
    /// How much of a limited-time level's countdown the walkthrough took.
    float countdownUsed = 0;
};

TEST_P(Walkthrough, WinsItsLevelWithoutADeath) {
    std::ostringstream printed;
    playtest::Player player(driver);
    std::stringstream script;
    if (GetParam().weapon) script << "pref SelectedWeapon " << *GetParam().weapon << "\n";
    script << std::ifstream(GetParam().script).rdbuf();
    EXPECT_NO_THROW(playtest::ScriptRunner(driver, player, printed).Run(script));
    driver.Step();
    ASSERT_TRUE(firstFrame && winFrame) << "the walkthrough does not win " << level;
    EXPECT_FALSE(Analytics::WasSent("Lv_Failed" + number));
    EXPECT_LE((*winFrame - *firstFrame) * playtest::Driver::kFrameTime, kLongestSeconds);
    EXPECT_LE(countdownUsed, 0.75f) << "the walkthrough leaves less than a quarter of the countdown";
    for (const Rect& pickup : unreached) {
        const Vec2 middle = pickup.Center();
        ADD_FAILURE() << fmt::format("no hero reaches the pickup at ({:.1f}, {:.1f})", middle.x, middle.y);
    }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Walkthrough);
INSTANTIATE_TEST_SUITE_P(Levels, Walkthrough, testing::ValuesIn(Runs()), [](const auto& info) {
    const std::string weapon = info.param.weapon ? fmt::format("_weapon{}", *info.param.weapon) : "";
    return fmt::format("{}_seed{}{}", info.param.script.stem().string(), info.param.seed, weapon);
});

}  // namespace
}  // namespace ember
