/*
 * Checks a sliding handle that turns two mirrors, and a beam of two segments that moves gates
 * according to what its segments meet. The handle is either set to a place on its rail or pushed
 * there by a hero, and the mirrors' rotations are read once they have had time to turn. The beam's
 * fixture lays out a full course and runs one step, so its flags are already set when a test
 * begins. The tests then take pieces away or add others, and read the flags and the heights of the
 * gates.
 */
#include "mechanisms/rays/mirrors.h"
#include "engine/graphics/shapes.h"
#include "mechanisms/mechanism_yard.h"
#include "mechanisms/rays/beams.h"

namespace ember {
namespace {

// With an angle of 30, the first mirror turns 30 degrees for each unit that the handle is out, and
// the second twice that: 0.5 gives 15 and 30. The turn stops growing at 45, so 1.8 gives 45 and
// not 54.
struct HandleTurn {
    float out;
    float first;
    float second;
};

void PrintTo(const HandleTurn& turn, std::ostream* out) { *out << "the handle " << turn.out << " out"; }

/// A handle at the middle of its rail, turning two mirrors.
class HandleTest : public MechanismYard, public testing::WithParamInterface<HandleTurn> {
protected:
    HandleTest() {
        Build(R"(
handle: {use: MirrorHandle, at: [0, 0], with: {mirror: one, mirror2: two, angle: 30}}
one: {use: Mirror, at: [-3, 4]}
two: {use: Mirror, at: [3, 4]}
)");
        driver.Step();
    }
};

TEST_P(HandleTest, TurnsTheMirrorsTowardsItsPlaceAndTheSecondTwiceAsFar) {
    const HandleTurn& turn = GetParam();
    Node& handle = *Named("handle")->Find("handle");
    // A kinematic body is not moved by gravity or contacts, so the handle stays exactly where the
    // test puts it.
    handle.Get<Body>()->type = BodyType::Kinematic;
    handle.SetLocalPosition({turn.out, 0.12f});
    driver.Step();
    // The target angle is there after one step, but the mirrors only approach it over time, hence
    // the long wait before their rotations are read.
    EXPECT_FLOAT_EQ(handle.Get<TiaController>()->x, turn.first);
    driver.Wait(8);
    EXPECT_NEAR(Named("one")->Rotation(), turn.first, 0.2f);
    EXPECT_NEAR(Named("two")->Rotation(), turn.second, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Places, HandleTest,
                         testing::Values(HandleTurn{0.5f, 15, 30}, HandleTurn{-0.5f, -15, -30},
                                         HandleTurn{1.8f, 45, 90}, HandleTurn{-1.8f, -45, -90},
                                         HandleTurn{0, 0, 0}));

TEST_F(HandleTest, SettlesSmoothlyRatherThanAtOnce) {
    Node& handle = *Named("handle")->Find("handle");
    handle.Get<Body>()->type = BodyType::Kinematic;
    handle.SetLocalPosition({1, 0.12f});
    driver.Wait(0.5);
    const float halfway = Named("one")->Rotation();
    // The target for a place 1 unit out is 30 degrees, so after half a second the mirror must be
    // well on its way but not there yet.
    EXPECT_GT(halfway, 5);
    EXPECT_LT(halfway, 25);
}

TEST_F(HandleTest, AHeroPushesItAlongItsRail) {
    Put(true, {-1.2f, 0});
    Hold(1);
    driver.Wait(1);
    Hold(0);
    driver.Wait(0.5);
    const float out = Named("handle")->Find("handle")->LocalPosition().x;
    EXPECT_GT(out, 0.8f);
    // The upper limit shows that a full second of pushing does not carry the handle off its rail.
    EXPECT_LT(out, 1.61f);
}

/// A two-segment beam: its first segment meets a mirror that sends the second up to `aim`.
struct SplitBeamTest : MechanismYard {
    // The lamp shines right to the mirror, which sends the beam up along x 3.83 past the receiver
    // towards the aim. The three gates all start at -6 and may rise 2, so the height of each tells
    // whether, and for how long, it has been driven.
    SplitBeamTest() {
        Build(R"(
lamp:
  use: SplitBeam
  at: [0, 2]
  with: {aim: aim}
  tia2: {Rope: one, Rope2: two, Rope3: three}
mirror: {use: Mirror, at: [4, 2], rotation: -45}
aim: {at: [3.83, 9]}
one: {use: SlidingGate, at: [10, -6], with: {lift: [0, 2]}}
two: {use: SlidingGate, at: [12, -6], with: {lift: [0, 2]}}
three: {use: SlidingGate, at: [14, -6], with: {lift: [0, 2]}}
top: {use: Receiver, at: [3.83, 6]}
)");
        driver.Step();
    }
    static tia2& Beam() { return *Named<tia2>("lamp"); }
    static float Height(const char* gate) { return Named(gate)->Position().y; }
};

TEST_F(SplitBeamTest, SendsItsSecondSegmentOnFromTheMirrorAndMovesTheGateUnderIt) {
    EXPECT_TRUE(Beam().ler2);
    EXPECT_TRUE(Beam().move2);
    EXPECT_FALSE(Beam().move);
    driver.Wait(1);
    EXPECT_TRUE(Named<Line>("beam2")->IsEnabled());
    // The gate rises one unit a second from -6, while the first gate must not stir.
    EXPECT_NEAR(Height("two"), -5, 0.05f);
    EXPECT_NEAR(Height("one"), -6, 0.001f);
}

TEST_F(SplitBeamTest, HidesTheSecondSegmentWhenTheMirrorGoesButLeavesItsGates) {
    driver.Wait(1);
    // The mirror is moved far below the beam's path, and the wall gives the first segment
    // something else to end on.
    Named("mirror")->SetPosition({4, -20});
    Build("wall: {layer: Ground, at: [8, 2], BoxCollider: {size: [1, 4]}}");
    driver.Wait(1);
    EXPECT_FALSE(Beam().ler2);
    EXPECT_FALSE(Named<Line>("beam2")->IsEnabled());
    EXPECT_TRUE(Beam().move2);
    // The gate keeps moving after its segment is gone and reaches the end of its lift, -6 + 2 =
    // -4.
    EXPECT_NEAR(Height("two"), -4, 0.05f);
}

TEST_F(SplitBeamTest, MovesTheThirdGateForAChainUnderTheSecondSegment) {
    Named("top")->Destroy();
    Build("links: {tag: xich, layer: Beam, at: [3.83, 6], BoxCollider: {size: [0.3, 2], trigger: true}}");
    driver.Wait(1);
    EXPECT_TRUE(Beam().move3);
    // The fixture's first step has already set this flag through the receiver, so it must be
    // cleared when the segment meets the chain instead.
    EXPECT_FALSE(Beam().move2);
    EXPECT_NEAR(Height("three"), -5, 0.05f);
}

TEST_F(SplitBeamTest, MovesTheFirstGateForAReceiverUnderTheFirstSegment) {
    Named("mirror")->SetPosition({4, -20});
    // With the mirror out of the way, the first segment runs on along y 2 and meets this receiver.
    Build("front: {use: Receiver, at: [6, 2]}");
    driver.Wait(1);
    EXPECT_TRUE(Beam().move);
    EXPECT_NEAR(Height("one"), -5, 0.05f);
}

}  // namespace
}  // namespace ember
