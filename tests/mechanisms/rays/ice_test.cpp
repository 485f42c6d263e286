/*
 * Checks a pool that freezes, a snow block that melts, and a block of ice that vanishes and
 * returns by itself. Freezing and melting are begun directly on the component, without a beam, so
 * growth can be counted frame by frame. Each has a test that stops the game by a time scale of 0
 * and expects the change to hold still and then finish. Other tests place a hero in, on or beside
 * the ice or snow and check where he ends up.
 */
#include "mechanisms/rays/ice.h"
#include "engine/physics/collider.h"
#include "mechanisms/mechanism_yard.h"

namespace ember {
namespace {

struct FreezeSpan {
    float snowScaleMax;
    // The number of steps until the ice is full grown at 0.1 a frame: a scale of 0.5 takes 5, a
    // scale of 2 takes 20.
    int frames;
};

void PrintTo(const FreezeSpan& span, std::ostream* out) { *out << "ice grown to " << span.snowScaleMax; }

/// A pool three units wide in a basin of the floor, between x 1 and 4.
class FreezingTest : public MechanismYard, public testing::WithParamInterface<FreezeSpan> {
protected:
    FreezingTest() {
        Build(R"(
basin: {layer: Ground, at: [2.5, -1.5], BoxCollider: {size: [3, 1]}}
pool: {use: FreezingPool, at: [2.5, -1], size: [3, 1]}
)");
        // The floor is placed to the left and a second one spans x 4 to 84 (44 ± 40), which leaves
        // the pool's stretch open. The basin's top at y -1 is the bottom that a wading hero stands
        // on.
        Named("floor")->SetPosition({-39, -0.5f});
        Build("far: {layer: Ground, at: [44, -0.5], BoxCollider: {size: [80, 1], friction: 0.4}}");
        driver.Step();
    }
    static dongBang& Water() { return *Named<dongBang>("water"); }
    static Node& Ice() { return *Named("ice"); }
};

TEST_P(FreezingTest, GrowsTheIceATenthAFrameAndTheWaterGoesAsItIsDone) {
    Water().snowScaleMax = GetParam().snowScaleMax;
    Water().Freeze(true);
    // Stops one step short of the end: for 10 frames it runs 9 steps, which leaves the ice at 0.9
    // with the water still there. The step after the check then completes it.
    for (int frame = 1; frame < GetParam().frames; ++frame) driver.Step();
    EXPECT_TRUE(Water().node->IsActive());
    EXPECT_NEAR(Ice().LocalScale().x, 0.1f * static_cast<float>(GetParam().frames - 1), 0.001f);
    driver.Step();
    EXPECT_FALSE(Water().node->IsActive());
    // Compared exactly, so the ice has to end on its maximum itself and not on a sum of tenths
    // that is merely close.
    EXPECT_EQ(Ice().LocalScale().x, GetParam().snowScaleMax);
    EXPECT_FALSE(Water().dongbang);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FreezingTest,
                         testing::Values(FreezeSpan{1, 10}, FreezeSpan{0.5f, 5}, FreezeSpan{2, 20}));

// Tests declared with TEST_F have no parameter, so GetParam must not be called here and the ice
// grows to the pool's own default size.
TEST_F(FreezingTest, StandsStillWhileTheGameIsPaused) {
    Water().Freeze(true);
    driver.Step(3);
    Time::SetScale(0);
    driver.Step();
    // The size is read after a step at scale 0, so the 30 steps that follow are compared with a
    // state that is already paused.
    const float paused = Ice().LocalScale().x;
    driver.Step(30);
    EXPECT_EQ(Ice().LocalScale().x, paused);
    Time::SetScale(1);
    driver.Step(30);
    EXPECT_FALSE(Water().node->IsActive());
}

TEST_F(FreezingTest, LiftsTheIceHeroWadingInTheWaterOntoTheIce) {
    // Just above the basin's top at -1, so he stands on the bottom, in the water.
    Put(false, {2.5f, -0.98f});
    driver.Wait(0.3);
    Water().Freeze(true);
    driver.Wait(0.5);
    const Rect ice = Ice().Get<Collider>()->Bounds();
    EXPECT_GE(Hero(false).Position().y, ice.max.y - 0.05f);
}

TEST_F(FreezingTest, LetsTheFireHeroWalkAcrossOnceFrozen) {
    Water().Freeze(true);
    driver.Wait(0.5);
    Put(true, {-1, 0});
    Hold(1);
    // The pool ends at x 4, so passing 5.5 means that he has crossed it and walks on the far
    // floor.
    ASSERT_TRUE(driver.WaitUntil([] { return Hero(true).Position().x > 5.5f; }, 3));
    EXPECT_FALSE(FireController::Instance()->isDead);
    EXPECT_NEAR(Hero(true).Position().y, 0.035f, 0.1f);
}

// The same walk as in the crossing test but without freezing, which shows that it is the ice that
// saves him there.
TEST_F(FreezingTest, DrownsTheFireHeroBeforeItFreezes) {
    Put(true, {-1, 0});
    Hold(1);
    EXPECT_TRUE(driver.WaitUntil([] { return FireController::Instance()->isDead; }, 3));
}

struct MeltingTest : MechanismYard {
    MeltingTest() {
        Build("snow: {use: SnowBlock, at: [0, 0]}");
        driver.Step();
    }
    static tanBang& Snow() { return *Named<tanBang>("snow"); }
    static float Puddle() { return Named("melt")->Size().x; }
};

TEST_F(MeltingTest, WidensItsWaterSevenHundredthsAFrameAndThenGoes) {
    EXPECT_FLOAT_EQ(Snow().waterSize, 1.6f);
    EXPECT_EQ(Puddle(), 0);
    Snow().tanbang = true;
    driver.Step(22);
    EXPECT_TRUE(Named("melt")->IsActive());
    // After 22 frames the puddle is 1.54 wide, still under the block's waterSize of 1.6. The 23rd
    // frame would bring it to 1.61, and that is when the block goes.
    EXPECT_NEAR(Puddle(), 22 * 0.07f, 0.001f);
    EXPECT_TRUE(Snow().node->IsActive());
    driver.Step();
    EXPECT_FALSE(Snow().node->IsActive());
    EXPECT_FALSE(Snow().node->Get<Collider>()->IsEnabled());
}

TEST_F(MeltingTest, RunsToItsEndOnceBegunButNotWhilePaused) {
    // Begun by the method here and by the flag in the other melting tests; a single call is enough
    // to carry it to the end.
    Snow().tan(true);
    driver.Step(5);
    Time::SetScale(0);
    driver.Step();
    const float paused = Puddle();
    driver.Step(40);
    EXPECT_EQ(Puddle(), paused);
    Time::SetScale(1);
    driver.Step(30);
    EXPECT_FALSE(Snow().node->IsActive());
}

TEST_F(MeltingTest, DropsAHeroWhoStandsOnTheBlock) {
    Put(true, {0, 1});
    driver.Wait(0.3);
    Snow().tanbang = true;
    driver.Wait(1);
    // 0.035 is the height at which a hero rests on the floor, so he has come all the way down.
    EXPECT_NEAR(Hero(true).Position().y, 0.035f, 0.05f);
}

struct VanishingIceTest : MechanismYard {
    VanishingIceTest() {
        Build("ice: {use: VanishingIce, at: [0, 2]}");
        driver.Step();
    }
    static bool IsSolid() { return Named<Collider>("ice")->IsEnabled(); }
};

TEST_F(VanishingIceTest, IsGoneForSevenSecondsAfterItsCueAndComesBack) {
    // The waits add up: solid at 2.9 s, gone at 3.4 s, still gone at 10.3 s and solid again at 11
    // s.
    driver.Wait(2.9);
    EXPECT_TRUE(IsSolid());
    driver.Wait(0.5);
    EXPECT_FALSE(IsSolid());
    driver.Wait(6.9);
    EXPECT_FALSE(IsSolid());
    driver.Wait(0.7);
    EXPECT_TRUE(IsSolid());
}

TEST_F(VanishingIceTest, WaitsForAHeroWhereItWasBeforeItComesBack) {
    // Lowered to the floor, so that a hero standing there fills the place the ice has to come back
    // to.
    Named("ice")->SetPosition({0, 0});
    driver.Wait(3.5);
    Put(true, {0, 0});
    driver.Wait(8);
    // At 11.5 s the ice would be back if the place were free. It stays away for as long as he is
    // there and returns within a second of his leaving.
    EXPECT_FALSE(IsSolid());
    Put(true, {-3, 0});
    driver.Wait(1);
    EXPECT_TRUE(IsSolid());
}

TEST_F(VanishingIceTest, DropsTheHeroWhoStandsOnItWhenItGoes) {
    Put(true, {0, 3});
    driver.Wait(2.5);
    // The hero rests on the ice, whose top is at 3, shortly before it goes; by 4 s he has to be on
    // the floor.
    EXPECT_NEAR(Hero(true).Position().y, 3.035f, 0.05f);
    driver.Wait(1.5);
    EXPECT_NEAR(Hero(true).Position().y, 0.035f, 0.05f);
}

}  // namespace
}  // namespace ember
