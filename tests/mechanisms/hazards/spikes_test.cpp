#include "mechanisms/hazards/spikes.h"

#include "engine/audio/audio.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// A row of three spikes from the real template.
class SpikeRowTest : public GameTest {
protected:
    SpikeRowTest() {
        Build("audio: {use: AudioManager}");
        row = Build("row: {use: SpikeRow, with: {width: 3}}");
    }

    bool IsUp(int spike) const {
        return row->Find(fmt::format("spike{}/blade", spike))->LocalPosition().y > -0.25f;
    }

    /// When each spike first rises, and then again after it has sunk.
    std::vector<std::vector<double>> Pops(double until) {
        std::vector<std::vector<double>> pops(3);
        std::array<bool, 3> wasUp{};
        while (Time::Now() < until) {
            driver.Step();
            for (int spike = 0; spike < 3; ++spike) {
                // Notes the change from down to up. Since wasUp starts out false, a spike that is
                // already up at the first step counts as a pop too.
                if (IsUp(spike) && !wasUp[spike]) pops[spike].push_back(Time::Now());
                wasUp[spike] = IsUp(spike);
            }
        }
        return pops;
    }

    Ref<Node> row;
};

TEST_F(SpikeRowTest, PopsOneSpikeAfterAnotherTwoSecondsInAndThenEveryThreeAndAHalf) {
    const std::vector<std::vector<double>> pops = Pops(6.5);
    // Neighbours are 0.2 s apart and the rounds 3.6 s apart. A third round would start at 9.2 s,
    // well after the 6.5 s watched.
    const double expected[3][2] = {{2.0, 5.6}, {2.2, 5.8}, {2.4, 6.0}};
    for (int spike = 0; spike < 3; ++spike) {
        ASSERT_EQ(pops[spike].size(), 2) << spike;
        for (int round = 0; round < 2; ++round)
            EXPECT_NEAR(pops[spike][round], expected[spike][round], 1.5 / 60) << spike << ' ' << round;
    }
}

TEST_F(SpikeRowTest, StopsForGoodOnceDisabled) {
    // At 2.1 s the first spike has popped and the second is due at 2.2 s, so disabling the row
    // here cuts a round short.
    driver.Wait(2.1);
    row->Get<SprikesUpDown>()->SetEnabled(false);
    driver.Step();
    row->Get<SprikesUpDown>()->SetEnabled(true);
    const std::vector<std::vector<double>> pops = Pops(9);
    // The first spike is left out because it may still be up when the watch begins, which Pops
    // would count.
    EXPECT_TRUE(pops[1].empty() && pops[2].empty());
}

/// A spike 3 units over a floor, and something tagged like a hero that can be moved about.
class FallingSpikeTest : public GameTest {
protected:
    FallingSpikeTest() {
        Build(R"(
audio: {use: AudioManager}
floor: {layer: Ground, at: [0, -0.5], BoxCollider: {size: [20, 1]}}
trap: {use: FallingSpike, with: {reach: 4}, at: [0, 3]}
walker: {tag: Player, at: [-3, 0.6], Body: {type: Kinematic}, BoxCollider: {size: [0.6, 1.2]}}
)");
    }

    /// Where the spike was last seen before it broke.
    std::optional<Vec2> BreakingPoint() {
        const Ref<Node> spike = Named("trap")->Find("spike");
        Vec2 last = spike->Position();
        const bool broke = driver.WaitUntil(
            [&] {
                // The reference turns false once the spike is destroyed, so the last position has
                // to be copied on every poll before that. A spike still whole after 2 s gives
                // nullopt.
                if (!spike) return true;
                last = spike->Position();
                return false;
            },
            2);
        return broke ? std::optional(last) : std::nullopt;
    }

    static void Walk(float x) { Named("walker")->SetPosition({x, 0.6f}); }
};

TEST_F(FallingSpikeTest, HangsStillUntilAHeroComesUnderIt) {
    const Vec2 hanging = Named("trap")->Find("spike")->Position();
    // The walker is 0.6 wide, so its right edge comes to -0.7 here, which must not set the spike
    // off, and to -0.2 on the next move, which must.
    Walk(-1);
    driver.Wait(1);
    EXPECT_EQ(Named("trap")->Find("spike")->Position(), hanging);
    Walk(-0.5f);
    driver.Wait(0.3);
    EXPECT_LT(Named("trap")->Find("spike")->Position().y, hanging.y - 0.2f);
}

TEST_F(FallingSpikeTest, BreaksAtTheFirstThingItMeetsOnItsWayDown) {
    struct Case {
        const char* meets;
        float stays;
        float brokeAt;
    };
    // Its point is 0.6 below its origin: on the walker's head, or on the floor.
    for (const Case& each : {Case{"a hero", 0, 1.8f}, Case{"the ground", -3, 0.6f}}) {
        SCOPED_TRACE(each.meets);
        const Ref<Node> trap = Named("trap");
        // The list of sounds carries over from one case to the next, so the count is taken before
        // the fall and compared with the one after.
        const auto breaks = std::ranges::count(Audio::Played(), "SpikeBreak");
        // One step under the spike sets it off. The walker then stays to be hit, or leaves so that
        // the spike falls on to the floor.
        Walk(0);
        driver.Step();
        Walk(each.stays);
        const std::optional<Vec2> broke = BreakingPoint();
        ASSERT_TRUE(broke);
        // The walker's head is at 1.2 and the floor at 0, and adding 0.6 gives 1.8 and 0.6. The
        // tolerance allows for the distance fallen since the last poll.
        EXPECT_NEAR(broke->y, each.brokeAt, 0.3f);
        EXPECT_EQ(std::ranges::count(Audio::Played(), "SpikeBreak"), breaks + 1);
        trap->Destroy();
        // Moved away before the new trap is built, or it would be set off at once.
        Walk(-3);
        Build("trap: {use: FallingSpike, with: {reach: 4}, at: [0, 3]}");
        driver.Step();
    }
}

}  // namespace
}  // namespace ember
