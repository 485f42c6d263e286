/*
 * Hangs chains, a drawbridge and rope shelves in a small yard, sets them going and checks where
 * they come to rest. A chain waits with its plank on a peg; taking the peg away lets it run, and
 * xich::len, one value shared by the chains, tells whether they are running. The bridge starts
 * held up by its latch and falls once a hero is put on the button. Nodes are looked up by name, so
 * they must be built before a helper asks for them.
 */
#include "mechanisms/gates/chains.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/shapes.h"
#include "mechanisms/mechanism_yard.h"

namespace ember {
namespace {

struct ChainEnd {
    // These double as node names, so they must differ within a case, and "short" is the one that
    // builds a chain that shortens. The test reads `links` with the same index, so it needs one
    // length for each name.
    std::vector<std::string> chains;
    int frames;
    std::vector<float> links;
};

void PrintTo(const ChainEnd& end, std::ostream* out) {
    *out << fmt::format("{}", fmt::join(end.chains, " and "));
}

/// Chains two units long hanging from 8, each with its plank resting on a peg.
class ChainTest : public MechanismYard, public testing::WithParamInterface<ChainEnd> {
protected:
    static void Hang(const std::string& name, float x, bool shortens) {
        // Doubled braces come out of fmt::format as single ones. The name is used twice, so "long"
        // also gets a "longPeg", which Free relies on.
        Build(fmt::format(R"(
{0}: {{use: Chain, at: [{1}, 8], with: {{shortens: {2}}}}}
{0}Peg: {{use: Peg, at: [{1}, 5.55]}}
)",
                          name, x, shortens));
    }
    static Node& Links(const std::string& name) { return *Named(name)->Find("chain"); }
    static float Length(const std::string& name) { return Links(name).Size().y; }
    static float Reach(const std::string& name) { return Links(name).GetBelow<CapsuleCollider>()->Size().y; }
    static void Free(const std::string& name) { Named(name + "Peg")->Move({-2, 0}); }
};

TEST_P(ChainTest, RunsAHundredthAFrameUntilOneOfThemReachesItsEnd) {
    for (size_t i = 0; i < GetParam().chains.size(); ++i) {
        Hang(GetParam().chains[i], static_cast<float>(i) * 4, GetParam().chains[i] == "short");
    }
    driver.Wait(0.5);
    EXPECT_FALSE(*xich::len);
    for (const std::string& chain : GetParam().chains) Free(chain);
    int frames = 0;
    // A step comes before the first look at the value, so the freed chains have a frame to start
    // in. The limit of 1000 makes a chain that never stops fail the count instead of looping for
    // ever.
    for (driver.Step(); *xich::len && frames < 1000; driver.Step()) ++frames;
    EXPECT_NEAR(frames, GetParam().frames, 1);
    for (size_t i = 0; i < GetParam().chains.size(); ++i) {
        const std::string& chain = GetParam().chains[i];
        EXPECT_NEAR(Length(chain), GetParam().links[i], 0.011f) << chain;
    }
    const std::string& first = GetParam().chains.front();
    EXPECT_FLOAT_EQ(Reach(first), first == "long" ? 8.2f : 1);
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainTest,
                         testing::Values(ChainEnd{{"long"}, 300, {5}}, ChainEnd{{"short"}, 165, {0.35f}},
                                         ChainEnd{{"short", "long"}, 165, {0.35f, 3.65f}}));

TEST_F(ChainTest, ItsColliderGrowsTwiceAsFastAsItsLinks) {
    Hang("long", 0, false);
    driver.Step();
    Free("long");
    driver.Step(51);
    // About 50 frames add 0.5 to the 2 units of links. The collider must measure twice the 2.5,
    // with its top still at 8, so it extends downwards.
    EXPECT_NEAR(Length("long"), 2.5f, 0.02f);
    EXPECT_NEAR(Reach("long"), 5, 0.04f);
    EXPECT_NEAR(Links("long").GetBelow<CapsuleCollider>()->Bounds().max.y, 8, 0.01f);
}

TEST_F(ChainTest, StopsWhenItsPlankComesToRestOnAStop) {
    Hang("long", 0, false);
    Build("stop: {use: ChainStop, at: [0, 4.4]}");
    driver.Step();
    Free("long");
    driver.Wait(3);
    EXPECT_FALSE(*xich::len);
    // Only 0.85 of the possible 3 units has run out, so the stop halted the chain and not its own
    // end.
    EXPECT_NEAR(Length("long"), 2.85f, 0.05f);
}

TEST_F(ChainTest, HoldsStillWhileTheGameIsPausedAndRunsItsWinchMeanwhileNot) {
    Hang("long", 0, false);
    driver.Step();
    Free("long");
    driver.Step(10);
    Node& run = *Named("long")->Find("run");
    Time::SetScale(0);
    driver.Step();
    // Read one frame after the clock stops, so that anything this frame still did does not count
    // as movement during the pause.
    const float length = Length("long");
    const Vec2 winch = run.LocalPosition();
    driver.Step(30);
    EXPECT_EQ(Length("long"), length);
    EXPECT_EQ(run.LocalPosition(), winch);
    Time::SetScale(1);
    driver.Step(5);
    EXPECT_NE(run.LocalPosition(), winch);
}

TEST_F(ChainTest, ItsPlankStopsOnAHeroRatherThanPressHimDown) {
    Hang("long", 0, false);
    driver.Step();
    Put(true, {0, 0});
    Free("long");
    driver.Wait(5);
    EXPECT_NEAR(Hero(true).Position().y, 0.035f, 0.01f);
    EXPECT_GT(Named("long")->Find("head")->Get<BoxCollider>()->Bounds().min.y, 1.2f);
}

/// A drawbridge at 0, held up by a gate that a button lifts away.
struct BridgeTest : MechanismYard {
    BridgeTest() {
        Build(R"(
bridge: {use: ChainBridge, at: [0, 1]}
latch: {use: SlidingGate, at: [0.95, 1], with: {size: [0.3, 5.5], lift: [0, 6]}}
button: {use: GateButton, at: [-4, 0], with: {gate: latch}}
)");
        driver.Wait(1);
    }
    static Node& Deck() { return *Named("bridge")->Find("deck"); }
};

TEST_F(BridgeTest, FallsAcrossOnceReleasedAndRattlesAsFastAsItMoves) {
    EXPECT_GT(Deck().Rotation(), 60);
    EXPECT_LT(Deck().Get<AudioSource>()->volume, 0.05f);
    Put(true, {-4, 0});
    float loudest = 0;
    // Volume and speed are compared before each step, all through the fall. Two zeros would match
    // as well, so `loudest` proves that the deck really moved.
    for (int frame = 0; frame < 300; ++frame, driver.Step()) {
        const AudioSource& sound = *Deck().Get<AudioSource>();
        EXPECT_FLOAT_EQ(sound.volume, Deck().Get<Body>()->Speed());
        loudest = std::max(loudest, sound.volume);
    }
    EXPECT_GT(loudest, 1);
    EXPECT_NEAR(Deck().Rotation(), 0, 2);
}

TEST_F(BridgeTest, CarriesAHeroAcrossOnceDown) {
    // The bank reaches from 7.4 - 2.5 = 4.9 to 9.9 and its top is at 0.575 + 0.575 = 1.15, so a
    // hero past x 6 and above 1.1 is on it and has not fallen short.
    Build("bank: {layer: Ground, at: [7.4, 0.575], BoxCollider: {size: [5, 1.15], friction: 0.4}}");
    Put(true, {-4, 0});
    driver.Wait(4);
    Put(false, {0.5f, 1.2f});
    Steer(false);
    Hold(1);
    ASSERT_TRUE(driver.WaitUntil([] { return Hero(false).Position().x > 6; }, 3));
    EXPECT_GT(Hero(false).Position().y, 1.1f);
}

// The level shelf keeps its one-way platform, while a turn of 15 degrees must switch that off, so
// that the shelf blocks from below too.
TEST_F(MechanismYard, AShelfTurnedByItsMarkIsSolidAllRound) {
    Build(R"(
flat: {use: RopeShelf, at: [0, 3]}
turned: {use: RopeShelf, at: [4, 3], rotation: 15}
)");
    driver.Step();
    EXPECT_TRUE(Named<OneWayPlatform>("flat")->IsEnabled());
    EXPECT_FALSE(Named<OneWayPlatform>("turned")->IsEnabled());
}

}  // namespace
}  // namespace ember
