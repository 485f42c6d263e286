/*
 * Checks a turning cross with level platforms, two components that hold a node in place, and a
 * pinwheel that turns on its hub. The last two tests put the real fire hero between a floor and a
 * low ceiling with the cross turning there. A platform coming down has to pass through him, while
 * one that carries him up has to stop before he is pressed into the ceiling, and go on once he has
 * left.
 */
#include "mechanisms/hazards/spinners.h"

#include "engine/physics/body.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

using SpinnerTest = GameTest;

TEST_F(SpinnerTest, TheCrossTurnsClockwiseAndKeepsItsPlatformsLevelOverTheEndsOfItsArms) {
    const Ref<Node> cross = Build("cross: {use: SpinningCross, with: {speed: 10}, at: [5, 5]}");
    const Node& arms = *cross->Find("cross");
    driver.Wait(3);
    // Clockwise is negative: 10 degrees a second for 3 s gives -30.
    EXPECT_NEAR(arms.LocalRotation(), -30, 0.5f);
    for (int i = 0; i < 4; ++i) {
        const Node& platform = *cross->Find(fmt::format("platform{}", i));
        const Vec2 end = cross->Find(fmt::format("end{}", i))->Position();
        EXPECT_THAT(platform.Position(), IsAt(end.x, end.y + 0.14f, 0.01f)) << i;
        // Exactly zero, because a platform follows the end of its arm but takes none of its turn.
        EXPECT_EQ(platform.Rotation(), 0) << i;
    }
    // The first arm, to the right of the hub in the middle of its cell, has gone down.
    EXPECT_THAT(cross->Find("end0")->Position(), IsAt(5 + 2 * std::cos(ToRadians(30)), 5.5f - 1, 0.02f));
}

TEST_F(SpinnerTest, APinHoldsWhatIsPushedAway) {
    const Ref<Node> pinned = Build("pinned: {at: [2, 3], ChongChongTransform: {}}");
    const Ref<Node> fixed = Build("fixed: {at: [2, 3], ChongChong2Transform: {}}");
    // This step comes before the push, so that both components have run once at the place where
    // the nodes were built.
    driver.Step();
    pinned->Move({1, 1});
    fixed->Move({1, 1});
    driver.Step();
    EXPECT_THAT(pinned->Position(), IsAt(2, 3));
    // This one is held at a fixed point whatever place it was built at, while the other returns to
    // its own.
    EXPECT_THAT(fixed->Position(), IsAt(-0.96f, -2.73f));
}

TEST_F(SpinnerTest, APinwheelTurnsWhenPushedButStaysOnItsHub) {
    const Ref<Node> wheel = Build("pinwheel: {use: Pinwheel, at: [0, 0]}")->Find("wheel");
    const Vec2 hub = wheel->Position();
    wheel->Get<Body>()->AddImpulse({0, -3});
    // The push would carry a free body off its hub. At a steady 120 degrees a second the wheel
    // would turn 120 degrees, but more than 20 is enough here, which leaves room for it to slow
    // down.
    wheel->Get<Body>()->angularVelocity = 120;
    driver.Wait(1);
    EXPECT_THAT(wheel->Position(), IsAt(hub.x, hub.y));
    EXPECT_GT(wheel->Rotation(), 20);
}

/// The real fire hero, released, under a low ceiling with a cross whose platforms pass close to the floor.
class CrossCrushTest : public GameTest {
protected:
    CrossCrushTest() {
        Build(R"(
audio: {use: AudioManager}
floor: {layer: Ground, at: [0, -0.5], BoxCollider: {size: [30, 1], friction: 0.4}}
ceiling: {layer: Ground, at: [0, 5.4], BoxCollider: {size: [30, 1], friction: 0.4}}
fire: {use: FireHero, at: [-6, 0.02]}
ice: {use: IceHero, at: [-8, 0.02]}
level: {GameManager: {}}
cross: {use: SpinningCross, with: {speed: 40}, at: [0, 2]}
)");
        driver.Step();
        IceController::Instance()->StartPlayer();
        FireController::Instance()->StartPlayer();
        driver.Wait(0.7);
    }

    static Node& Hero() { return *FireController::Instance()->node; }
    /// His body overlaps neither the floor nor the ceiling.
    static bool IsInTheOpen() {
        const float y = Hero().Position().y;
        // The hero's position is at his feet and he is 1.2 tall. The ceiling's underside is at
        // 4.9, and both limits allow 0.05 of overlap.
        return y > -0.05f && y + 1.2f < 4.95f;
    }
};

TEST_F(CrossCrushTest, APlatformComingDownOnAHeroPassesThroughHim) {
    Hero().SetPosition({1, 0.02f});
    bool staysOut = true;
    // 600 frames are 10 s, in which the cross turns 400 degrees if nothing holds it, so all four
    // platforms come past him.
    for (int frame = 0; frame < 600; ++frame, driver.Step()) staysOut = staysOut && IsInTheOpen();
    EXPECT_TRUE(staysOut);
}

TEST_F(CrossCrushTest, StandsStillRatherThanPressARiderIntoTheRock) {
    const Ref<Node> platform = Named("cross")->Find("platform0");
    const Node& arms = *Named("cross")->Find("cross");
    // On its way up the left side.
    ASSERT_TRUE(driver.WaitUntil([&] { return platform->Position().x < -1.9f; }));
    // Set just above the platform, so that he drops on to it and is carried. At the top it would
    // be at about 4.64, which leaves no room for him under the ceiling at 4.9.
    Hero().SetPosition(platform->Position() + Vec2{0, 0.2f});
    bool staysOut = true;
    for (int frame = 0; frame < 180; ++frame, driver.Step()) staysOut = staysOut && IsInTheOpen();
    EXPECT_TRUE(staysOut);
    // He is still attached to the platform, so the cross is standing still with its rider and has
    // not shed him.
    EXPECT_TRUE(Hero().IsWithin(*platform));
    const float held = arms.LocalRotation();
    driver.Wait(0.5);
    EXPECT_EQ(arms.LocalRotation(), held);
    Hero().SetPosition({-6, 0.02f});
    driver.Wait(0.5);
    // Half a second at 40 degrees a second is 20 degrees, so the cross goes on from where it
    // stood, at full speed and without a jump.
    EXPECT_NEAR(arms.LocalRotation(), held - 20, 1);
}

}  // namespace
}  // namespace ember
