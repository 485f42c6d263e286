/*
 * Plays the Tsunami mode through its pages by script and checks what a run leaves behind: stored
 * times, gold, kills, and the classic levels untouched. Most tests open the scene with a script,
 * then read or change the live controllers and pools directly, and let further scripts step the
 * frames. Saved values such as the ranks are set before the scene opens when a test depends on
 * them. The last suites check the start page, its list of times and its layout on several screen
 * shapes.
 */
#include <fmt/format.h>

#include <sstream>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/label.h"
#include "engine/scene/world.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "modes/run/run_pieces.h"
#include "modes/tsunami/maps_manager.h"
#include "modes/tsunami/mode_tsunami_controller.h"
#include "modes/tsunami/player_mode_tsunami.h"
#include "modes/tsunami/tsunami_pages.h"
#include "modes/tsunami/tsunami_ranks.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"

namespace ember {
namespace {

using namespace GameConfig;

class TsunamiTest : public GameTest {
protected:
    explicit TsunamiTest(const playtest::DriverOptions& options = {}) : GameTest(options) {}

    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    // Needs the Tsunami scene to be open, as the instance is dereferenced unchecked.
    static ModeTsunamiController& Mode() { return *ModeTsunamiController::Instance(); }

    /// From the start page to the end of a run in which nobody jumps.
    void RunWithoutJumping() { Play("tap GamePanelTsunami.TapToPlay \n until page RevivePage"); }

    /// The first standing copy in a pool that has that component.
    template <typename Piece>
    static Ref<Piece> FirstStanding(const std::vector<Ref<Node>>& pool) {
        // Pools also hold copies that are switched off, and copies of other kinds; both are passed
        // over. Null comes back when nothing fits, so callers assert the result first.
        for (const Ref<Node>& copy : pool)
            if (copy->IsActive())
                if (const Ref<Piece> piece = copy->Get<Piece>()) return piece;
        return nullptr;
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_F(TsunamiTest, GivingUpGoesHomeAndLeavesTheClassicLevelsAsTheyWere) {
    // Two different numbers, so that a run writing to either, or copying one over the other, would
    // show.
    CurrentLevel = 100;
    SetLevelUnLock(99);
    Play("scene Tsunami \n wait 0.5");
    RunWithoutJumping();
    Play("tap RevivePanelTsunami.NoReviveBtnClick \n until scene Home");
    EXPECT_EQ(CurrentLevel, 100);
    EXPECT_EQ(GetlevelUnlock(), 99);
    EXPECT_EQ(TsunamiRanks::Read(RankTsunami).size(), 1U);
}

TEST_F(TsunamiTest, TheBackKeyLeadsHomeFromTheStartPage) {
    Play("scene Tsunami \n wait 0.5 \n back \n until scene Home");
    EXPECT_TRUE(*MainMenuManager::isHome);
}

TEST_F(TsunamiTest, ARevivedRunGoesOnWithItsClockAndStoresASecondLongerTime) {
    Play("scene Tsunami \n wait 0.5");
    RunWithoutJumping();
    // Read before the revive, because the clock goes on from here and does not start again.
    const float firstEnd = Mode().timePlayGame;
    EXPECT_FALSE(*ModeTsunamiController::isPlayGame);
    Play("tap RevivePanelTsunami.ReviveWithAdsBtnClick");
    EXPECT_TRUE(*ModeTsunamiController::isPlayGame);
    for (const Ref<PlayerModeTsunami>& runner : Mode().playerTsunamis) EXPECT_FALSE(runner->isDead);
    Play("until page RevivePage");
    const std::vector<float> times = TsunamiRanks::Read(RankTsunami);
    // Both ends are stored. The list is longest first, so the revived run's end comes at 0 and the
    // earlier one at 1.
    ASSERT_EQ(times.size(), 2U);
    EXPECT_GT(times[0], firstEnd);
    EXPECT_FLOAT_EQ(times[1], firstEnd);
}

TEST_F(TsunamiTest, TheMapNeverRepeatsAChunkAndKeepsThreeStanding) {
    Play("scene Tsunami \n wait 0.5");
    MapsManager& maps = *MapsManager::Instance();
    // The start chunk and two more stand before anybody runs.
    ASSERT_EQ(maps.listMapHasSpaw.size(), 3U);
    EXPECT_EQ(maps.listMapHasSpaw[0], maps.mapStart->node);
    EXPECT_NE(maps.listMapHasSpaw[1]->name, "Map0");
    std::string last;
    for (int round = 0; round < 40; ++round) {
        maps.SpawMap();
        ASSERT_EQ(maps.listMapHasSpaw.size(), 3U);
        EXPECT_NE(maps.listMapHasSpaw.back()->name, last);
        last = maps.listMapHasSpaw.back()->name;
    }
    // After 40 more chunks the pool may hold three copies of each kind at most, which works only
    // if chunks left behind are used again.
    EXPECT_LE(maps.listMapsPool.size(), maps.listMapsSpaw.size() * 3);
}

TEST_F(TsunamiTest, ReplayFromThePauseStartsAFreshRunAtFullSpeed) {
    Play(
        "scene Tsunami \n wait 0.5 \n tap GamePanelTsunami.TapToPlay \n wait 2 \n tap "
        "GamePanelTsunami.ClickBtnPause");
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap PausePanelTsunami.Replay \n wait 1 \n expect page GamePage \n expect text \"TAP TO PLAY\"");
    // The pause had stopped time, so a replay that kept the scale of 0 would stand still.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(*ModeTsunamiController::isPlayGame);
    EXPECT_EQ(Mode().timePlayGame, 0);
}

TEST_F(TsunamiTest, BlocksOfANewChunkAskForThePowerAndUpToSixMore) {
    Play("scene Tsunami \n wait 0.5");
    Mode().numberPowerPlayer = 40;
    MapsManager& maps = *MapsManager::Instance();
    int seen = 0;
    // A chunk may come without blocks, so up to ten are tried until one brings some.
    for (int round = 0; round < 10 && seen == 0; ++round) {
        // Blocks that stood before the new chunk got their numbers earlier and are left out of the
        // check. With a power of 40 the new ones must lie from 40 to 46.
        std::vector<Ref<Node>> standing;
        for (const Ref<Node>& copy : maps.listItemPool)
            if (copy->IsActive()) standing.push_back(copy);
        maps.SpawMap();
        for (const Ref<Node>& copy : maps.listItemPool) {
            const Ref<ItemModeTsunami> block = copy->Get<ItemModeTsunami>();
            if (!block || !copy->IsActive() || std::ranges::find(standing, copy) != standing.end()) continue;
            ++seen;
            EXPECT_GE(block->numberPower, 40);
            EXPECT_LE(block->numberPower, 46);
            EXPECT_EQ(block->numberLabel->text, std::to_string(block->numberPower));
        }
    }
    // Without this the test would pass even if no block had ever been looked at.
    EXPECT_GT(seen, 0);
}

TEST_F(TsunamiTest, AnEnemyCutDownAddsOneToThePowerAndToTheKills) {
    Play("scene Tsunami \n wait 0.5");
    const Ref<EnemyTsunamiMode> enemy =
        FirstStanding<EnemyTsunamiMode>(MapsManager::Instance()->listItemPool);
    ASSERT_TRUE(enemy);
    // Both totals are read before the enemy dies, and the test compares the difference, not fixed
    // values.
    const int power = Mode().valuePower();
    const int kills = TotalKill;
    enemy->Die();
    EXPECT_EQ(Mode().valuePower(), power + 1);
    EXPECT_EQ(TotalKill, kills + 1);
}

TEST_F(TsunamiTest, TakingEveryCoinOfAGroupIsAPerfectAndEachCoinIsSaved) {
    Play("scene Tsunami \n wait 0.5");
    const Ref<ObjCoinController> group =
        FirstStanding<ObjCoinController>(MapsManager::Instance()->listCoinsPool);
    ASSERT_TRUE(group);
    const float gold = Gold;
    const int perfects = TotalPerfect;
    Play("tap GamePanelTsunami.TapToPlay \n wait 2");
    const Ref<Node> runner = Mode().playerTsunamis[0]->node;
    // Coins are brought to the runner one at a time, and the count of perfects is checked before
    // each, so a perfect given before the last coin fails the test. The runner's position is read
    // anew for each coin because he keeps running.
    for (const Ref<CoinTsunami>& coin : group->coinTsunamis) {
        EXPECT_EQ(TotalPerfect, perfects);
        coin->node->SetPosition(runner->Position() + Vec2{0, 0.6f});
        Play("wait 0.1");
    }
    EXPECT_EQ(TotalPerfect, perfects + 1);
    // Each coin is worth coinValue, so a group of 5 must add five times that.
    EXPECT_FLOAT_EQ(Gold,
                    gold + static_cast<float>(coinValue * static_cast<int>(group->coinTsunamis.size())));
}

struct RanksCase {
    std::string saved;
    size_t rows;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its saved text.
void PrintTo(const RanksCase& each, std::ostream* out) { *out << '"' << each.saved << '"'; }

class RanksShown : public TsunamiTest, public testing::WithParamInterface<RanksCase> {};

TEST_P(RanksShown, AsManyRowsAsTimesAndANoteWhileThereAreNone) {
    const RanksCase& each = GetParam();
    // Saved before the scene opens, so that the list finds the times when it is built.
    RankTsunami = each.saved;
    Play("scene Tsunami");
    const std::vector<Ref<RanksList>> lists = World::FindAll<RanksList>();
    ASSERT_EQ(lists.size(), 1U);
    const RanksList& list = *lists.front();
    // IsActiveInScene is asked of the label's node, so rows are counted by what is shown and not
    // by how many labels the list owns.
    const auto shown = std::ranges::count_if(
        list.textRanks, [](const Ref<Label>& time) { return time->node->IsActiveInScene(); });
    EXPECT_EQ(static_cast<size_t>(shown), each.rows);
    EXPECT_EQ(list.noRanks->IsActiveInScene(), each.rows == 0);
}

INSTANTIATE_TEST_SUITE_P(TsunamiTest, RanksShown,
                         testing::Values(RanksCase{"", 0}, RanksCase{"95.3;73.5;65.05;", 3}));

/// The start page on a screen of that shape.
class TsunamiStartLayout : public TsunamiTest, public testing::WithParamInterface<Vec2> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam already works here
    // and the driver starts with that screen.
    TsunamiStartLayout() : TsunamiTest({.screenSize = GetParam()}) {}

    static Rect InWorld(const Node& node) { return node.ToWorld().Bounds(node.Area()); }
};

TEST_P(TsunamiStartLayout, TheBestTimesAndTheTotalsStandOverTheGroundAndUnderTheButtons) {
    Play("scene Tsunami \n wait 1");
    const Ref<Node> start = Named("hud")->Find("game/start");
    const float groundTop = 0;
    for (const char* panel : {"ranks", "totals"}) {
        const Rect place = InWorld(*start->Find(panel));
        EXPECT_GT(place.min.y, groundTop) << panel << " crosses the ground line";
        // A panel cut with the view stays the same only if it lies wholly inside; one that sticks
        // out would come back smaller.
        EXPECT_EQ(place.Intersection(Camera::MainView().area), place) << panel << " runs off the screen";
        for (const char* button : {"back", "title"})
            EXPECT_FALSE(place.Overlaps(InWorld(*start->Find(button)))) << panel << " lies over " << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TsunamiStartLayout, ScreenShapes(), ShapeName);

}  // namespace
}  // namespace ember
