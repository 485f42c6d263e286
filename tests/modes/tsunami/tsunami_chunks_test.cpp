/*
 * Runs the Tsunami mode under a simple automatic player that jumps whenever the ground ends or
 * something stands in the way. One suite replaces the map by a walk through all ordered pairs of
 * chunks, at two speeds; the other plays the map the mode draws itself, for two minutes without a
 * loss and for twenty with revives. The loops look at the leading runner, jump if needed, then
 * step one frame. The scene has to be open first, because the helpers use the controllers'
 * instances directly.
 */
#include <sstream>

#include "engine/physics/physics.h"
#include "modes/tsunami/maps_manager.h"
#include "modes/tsunami/mode_tsunami_controller.h"
#include "modes/tsunami/player_mode_tsunami.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// Seconds ahead of a runner at which a player who knows the way taps: early enough to clear a block.
constexpr float kLookAhead = 0.26f;

/// Every chunk after every other: a walk in which each ordered pair of different chunks comes once.
std::vector<int> EveryPair(int count) {
    // This is Hierholzer's algorithm on a graph with an edge for each ordered pair: follow unused
    // edges until none is left, then write chunks down while backing out. As many edges enter a
    // chunk as leave it, so one closed walk uses them all. For a count of 3 it gives 0 2 1 2 0 1
    // 0, which is 3 * 2 + 1 entries.
    std::vector<std::vector<int>> left(static_cast<size_t>(count));
    for (int from = 0; from < count; ++from)
        for (int to = count - 1; to >= 0; --to)
            if (to != from) left[static_cast<size_t>(from)].push_back(to);
    std::vector<int> walk;
    std::vector<int> stack{0};
    while (!stack.empty()) {
        std::vector<int>& next = left[static_cast<size_t>(stack.back())];
        if (next.empty()) {
            walk.push_back(stack.back());
            stack.pop_back();
        } else {
            stack.push_back(next.back());
            next.pop_back();
        }
    }
    return walk;
}

class TsunamiChunksTest : public GameTest, public testing::WithParamInterface<float> {
protected:
    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    /// Lays the walk out after the start chunk, as the map would at this speed, and answers where each
    /// begins.
    std::vector<float> LayOut(const std::vector<int>& walk) {
        // Index 0 is the start chunk and stays. The rest of the drawn map, with its items and
        // coins, is switched off so that none of it stands among the new chunks.
        MapsManager& maps = *MapsManager::Instance();
        for (size_t i = 1; i < maps.listMapHasSpaw.size(); ++i) maps.listMapHasSpaw[i]->SetActive(false);
        maps.listMapHasSpaw.resize(1);
        for (const auto* pool : {&maps.listItemPool, &maps.listCoinsPool})
            for (const Ref<Node>& copy : *pool) copy->SetActive(false);
        maps.posSpawNextMap = maps.mapStart->posSpawNextMap->Position();
        std::vector<float> starts;
        // The gap grows with the speed ratio: none at 0, a whole DCFS at 1. The clock must
        // therefore be set before the layout.
        const float gap = MapsManager::DCFS * ModeTsunamiController::Instance()->speedRatio();
        for (const int index : walk) {
            starts.push_back(maps.posSpawNextMap.x + gap);
            const Ref<Node> chunk = maps.GetMap(index, {starts.back(), 0}, nullptr);
            const Ref<MapController> stock = chunk->Get<MapController>();
            stock->CreatItemInMap();
            maps.posSpawNextMap = stock->posSpawNextMap->Position();
        }
        // One entry more than there are chunks, so that starts[i + 1] is also the end of the last
        // one.
        starts.push_back(maps.posSpawNextMap.x + gap);
        return starts;
    }

    /// What a runner running at that speed would meet within the look-ahead: a drop or something in the way.
    static bool MustJump(const PlayerModeTsunami& runner, float speed) {
        // The drop is a single point probed below foot level, the wall a box that begins 0.3 up,
        // so that level floor does not count as a wall.
        const LayerMask ground = runner.m_WhatIsGround;
        const Vec2 at = runner.node->Position();
        const float ahead = speed * kLookAhead;
        const bool drop = !Physics::FindAt({at.x + ahead, at.y - 0.2f}, ground);
        const bool wall =
            Physics::FindIn({at.x + 0.3f, at.y + 0.3f}, {at.x + ahead, at.y + 2.4f}, ground) != nullptr;
        return drop || wall;
    }

    /// The one whose jumps the other repeats.
    static const PlayerModeTsunami& Leader(const ModeTsunamiController& mode) {
        const PlayerModeTsunami& first = *mode.playerTsunamis[0];
        const PlayerModeTsunami& second = *mode.playerTsunamis[1];
        return second.node->Position().x > first.node->Position().x ? second : first;
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_P(TsunamiChunksTest, EveryChunkIsPassedAfterEveryOther) {
    Play("scene Tsunami \n wait 0.5");
    ModeTsunamiController& mode = *ModeTsunamiController::Instance();
    // The grace time and then four minutes a step of the speed ratio.
    mode.timePlayGame = mode.timeDelayChangeSpeed + 240 * GetParam();
    const int count = static_cast<int>(MapsManager::Instance()->listMapsSpaw.size());
    const std::vector<int> walk = EveryPair(count);
    ASSERT_EQ(walk.size(), static_cast<size_t>(count * (count - 1) + 1));
    const std::vector<float> starts = LayOut(walk);
    Play("tap GamePanelTsunami.TapToPlay \n wait 0.1");
    const float speed = mode.playerTsunamis[0]->normalSpeed / 50 * (1 + GetParam());
    // Index of the chunk the leader is in; it stays 0 on the start chunk too.
    size_t passed = 0;
    while (passed + 1 < starts.size()) {
        const PlayerModeTsunami& leader = Leader(mode);
        ASSERT_TRUE(*ModeTsunamiController::isPlayGame)
            << "lost in chunk " << walk[passed] << " after chunk " << (passed > 0 ? walk[passed - 1] : -1)
            << " at " << leader.node->Position().x - starts[passed];
        if (leader.startPlayer && leader.m_Grounded && MustJump(leader, speed)) Play("jump");
        driver.Step();
        while (passed + 1 < starts.size() && leader.node->Position().x > starts[passed + 1]) ++passed;
    }
    EXPECT_FALSE(mode.playerTsunamis[1]->isDead);
}

using TsunamiSurvivalTest = TsunamiChunksTest;

// TEST_F runs the parameterised fixture without a parameter, so GetParam must not be called here.
// The speed is taken from the mode in each frame, as its ratio changes during the run.
TEST_F(TsunamiSurvivalTest, AWatchfulPlayerLastsTwoMinutesOnTheDrawnMap) {
    Play("scene Tsunami \n wait 0.5 \n tap GamePanelTsunami.TapToPlay \n wait 0.1");
    ModeTsunamiController& mode = *ModeTsunamiController::Instance();
    while (mode.timePlayGame < 120) {
        ASSERT_TRUE(*ModeTsunamiController::isPlayGame) << "lost after " << mode.timePlayGame << " s";
        const PlayerModeTsunami& leader = Leader(mode);
        const float speed = leader.normalSpeed / 50 * (1 + mode.speedRatio());
        if (leader.startPlayer && leader.m_Grounded && MustJump(leader, speed)) Play("jump");
        driver.Step();
    }
    // Copies have to be reused: with 10 kinds of chunk the pool may hold 30 at most.
    EXPECT_LE(MapsManager::Instance()->listMapsPool.size(), 3 * MapsManager::Instance()->listMapsSpaw.size());
}

TEST_F(TsunamiSurvivalTest, TwentyMinutesWithRevivesMakeNoMoreAndMoreNodes) {
    Play("scene Tsunami \n wait 0.5 \n tap GamePanelTsunami.TapToPlay \n wait 0.1");
    ModeTsunamiController& mode = *ModeTsunamiController::Instance();
    // Zero also means that the count has not been taken yet.
    size_t nodesAtFiveMinutes = 0;
    int revives = 0;
    while (mode.timePlayGame < 20 * 60) {
        if (nodesAtFiveMinutes == 0 && mode.timePlayGame > 5 * 60) nodesAtFiveMinutes = World::NodeCount();
        if (!*ModeTsunamiController::isPlayGame) {
            // The script steps the frames up to the page itself; afterwards the loop checks the
            // clock and the run again before stepping.
            Play("until page RevivePage \n tap RevivePanelTsunami.ReviveWithAdsBtnClick");
            ++revives;
            continue;
        }
        const PlayerModeTsunami& leader = Leader(mode);
        const float speed = leader.normalSpeed / 50 * (1 + mode.speedRatio());
        if (leader.startPlayer && leader.m_Grounded && MustJump(leader, speed)) Play("jump");
        driver.Step();
    }
    EXPECT_GT(revives, 0);
    // A tenth of growth is allowed: 1000 nodes may become 1100.
    EXPECT_LE(World::NodeCount(), nodesAtFiveMinutes + nodesAtFiveMinutes / 10);
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndAtTwiceTheSpeed, TsunamiChunksTest, testing::Values(0.0f, 1.0f));

}  // namespace
}  // namespace ember
