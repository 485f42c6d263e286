/*
 * Loads the two platforms of a counterweight lift with heroes and crates and checks how far they
 * travel, what stops them and which chain links are shown. The platforms move against each other,
 * so the tests often read one side and derive the other from it. Most wait until a platform has
 * begun to move before they measure, which keeps the start out of the numbers.
 */
#include "mechanisms/gates/elevator.h"
#include "mechanisms/mechanism_yard.h"

namespace ember {
namespace {

/// A lift whose platforms hang two units over the floor, at x 0 and 5, from wheels at a height of 6.
struct LiftTest : MechanismYard {
    LiftTest() {
        Build("lift: {use: CounterweightLift, at: [0, 2], with: {span: 5, high: 4}}");
        driver.Step();
    }
    static Node& Platform(const char* side) { return *Named("lift")->Find(side)->Find("platform"); }
    static float Top(const char* side) { return Platform(side).Position().y; }
    static RopeElevator& Lift(const char* side) { return *Platform(side).Get<RopeElevator>(); }
};

TEST_F(LiftTest, EqualLoadsHoldStill) {
    Put(true, {0, 2});
    Put(false, {5, 2});
    driver.Wait(1);
    EXPECT_FLOAT_EQ(Lift("left").SumWeight(), Lift("right").SumWeight());
    EXPECT_NEAR(Top("left"), 2, 0.001f);
    EXPECT_NEAR(Top("right"), 2, 0.001f);
}

TEST_F(LiftTest, TheHeavierSideSinksAFixedStepEachFrameAndTheOtherRises) {
    Put(true, {0, 2.1f});
    ASSERT_TRUE(driver.WaitUntil([] { return Top("left") < 2; }, 1));
    const float left = Top("left");
    const float right = Top("right");
    driver.Step(10);
    // Ten frames at 0.03 each make 0.3, down on the left and up on the right.
    EXPECT_NEAR(Top("left"), left - 0.3f, 0.001f);
    EXPECT_NEAR(Top("right"), right + 0.3f, 0.001f);
    EXPECT_TRUE(Hero(true).IsWithin(Platform("left")));
    driver.Wait(2);
    // The platform's underside lies 0.25 below its position, and the floor is at 0, so this is the
    // space left beneath it. It must stop just short of the floor.
    const float gap = Top("left") - 0.25f;
    EXPECT_GT(gap, 0.04f);
    EXPECT_LT(gap, 0.12f);
    // Both sides start at 2 and move by equal amounts, so their heights add up to 4: with the left
    // at 0.35 the right is at 3.65.
    EXPECT_NEAR(Top("right"), 4 - Top("left"), 0.001f);
    EXPECT_NEAR(Hero(true).Position().y, Top("left") + 0.035f, 0.03f);
}

TEST_F(LiftTest, RisesUnderEitherHeroWithoutStopping) {
    for (const bool isFire : {true, false}) {
        Put(isFire, {5, 2.1f});
        const Ref<Node> crate = Build("crate: {use: Box, at: [0, 2.1]}");
        // A platform that took its own rider for an obstacle would halt at once and never pass 3.
        ASSERT_TRUE(driver.WaitUntil([] { return Top("right") > 3; }, 2)) << isFire;
        Put(isFire, {-10, 0});
        crate->Destroy();
        driver.Wait(0.3);
        Put(!isFire, {5, Top("right") + 0.1f});
        driver.Wait(2);
    }
}

TEST_F(LiftTest, StopsBeforeItLiftsAHeroIntoTheRock) {
    // The roof's underside is at 5.5 - 0.5 = 5. The head may come up to it but not through it, and
    // the lower bound below makes sure that the lift did not stop early.
    Build("roof: {layer: Ground, at: [5, 5.5], BoxCollider: {size: [4, 1]}}");
    Put(false, {5, 2.1f});
    Build("crate: {use: Box, at: [0, 2.1]}");
    driver.Wait(3);
    const float head = Hero(false).Get<Collider>()->Bounds().max.y;
    EXPECT_LE(head, 5.01f);
    EXPECT_GT(head, 4.85f);
}

TEST_F(LiftTest, AHeroUnderASinkingPlatformStopsIt) {
    Put(false, {0, 0});
    Put(true, {0, 2.1f});
    driver.Wait(2);
    EXPECT_NEAR(Hero(false).Position().y, 0.035f, 0.01f);
    // The ice hero still stands on the floor, and the underside has halted above his head although
    // the fire hero weighs the platform down.
    EXPECT_GT(Top("left") - 0.25f, Hero(false).Get<Collider>()->Bounds().max.y);
}

TEST_F(LiftTest, HoldsStillWhileTheGameIsPaused) {
    Put(true, {0, 2.1f});
    ASSERT_TRUE(driver.WaitUntil([] { return Top("left") < 1.9f; }, 1));
    Time::SetScale(0);
    driver.Step();
    // Taken after one paused frame, so the comparison can demand exact equality.
    const float left = Top("left");
    driver.Step(30);
    EXPECT_EQ(Top("left"), left);
    Time::SetScale(1);
}

TEST_F(LiftTest, RunsTheLinksBetweenTheWheelsAndShowsOnlyThoseBetween) {
    const FixedWheelController& wheel = *Named<FixedWheelController>("wheelL");
    const auto shown = [&] {
        return std::ranges::count_if(wheel.chains, [](const Ref<Node>& link) { return link->IsActive(); });
    };
    const float first = wheel.chains.front()->Position().x;
    EXPECT_EQ(shown(), 21);
    Put(true, {0, 2.1f});
    ASSERT_TRUE(driver.WaitUntil([] { return Top("left") < 2; }, 1));
    // Derived from the platform's drop rather than from counted frames, which ties the links to
    // the platform: at a height of 1.94 it makes 2 steps, and the first link must be 0.06 further
    // left.
    const float steps = (2 - Top("left")) / 0.03f;
    EXPECT_NEAR(wheel.chains.front()->Position().x, first - 0.03f * steps, 0.001f);
    for (const Ref<Node>& link : wheel.chains) {
        const float x = link->Position().x;
        EXPECT_EQ(link->IsActive(), x >= 0 && x <= 5) << x;
    }
}

TEST_F(LiftTest, ShowsTheLinksAboveAPlatformOnlyBelowItsWheel) {
    Put(true, {0, 2.1f});
    driver.Wait(1);
    // The wheel is at a height of 6, so links that have passed it must be hidden.
    for (const Ref<Node>& link : Lift("left").chains) EXPECT_EQ(link->IsActive(), link->Position().y < 6);
}

}  // namespace
}  // namespace ember
