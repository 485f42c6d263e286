#include "mechanisms/hazards/spinners.h"

#include "engine/physics/body.h"
#include "support/game_test.h"

namespace ember {
namespace {

using SpinnerTest = GameTest;

TEST_F(SpinnerTest, TheCrossTurnsClockwiseAndKeepsItsPlatformsLevelOverTheEndsOfItsArms) {
    const Ref<Node> cross = Build("cross: {use: SpinningCross, with: {speed: 10}, at: [5, 5]}");
    const Node& arms = *cross->Find("cross");
    driver.Wait(3);
    EXPECT_NEAR(arms.LocalRotation(), -30, 0.5f);
    for (int i = 0; i < 4; ++i) {
        const Node& platform = *cross->Find(fmt::format("platform{}", i));
        const Vec2 end = cross->Find(fmt::format("end{}", i))->Position();
        EXPECT_THAT(platform.Position(), IsAt(end.x, end.y + 0.14f, 0.01f)) << i;
        EXPECT_EQ(platform.Rotation(), 0) << i;
    }
    // The first arm, to the right of the hub in the middle of its cell, has gone down.
    EXPECT_THAT(cross->Find("end0")->Position(), IsAt(5 + 2 * std::cos(ToRadians(30)), 5.5f - 1, 0.02f));
}

TEST_F(SpinnerTest, APinHoldsWhatIsPushedAway) {
    const Ref<Node> pinned = Build("pinned: {at: [2, 3], ChongChongTransform: {}}");
    const Ref<Node> fixed = Build("fixed: {at: [2, 3], ChongChong2Transform: {}}");
    driver.Step();
    pinned->Move({1, 1});
    fixed->Move({1, 1});
    driver.Step();
    EXPECT_THAT(pinned->Position(), IsAt(2, 3));
    EXPECT_THAT(fixed->Position(), IsAt(-0.96f, -2.73f));
}

TEST_F(SpinnerTest, APinwheelTurnsWhenPushedButStaysOnItsHub) {
    const Ref<Node> wheel = Build("pinwheel: {use: Pinwheel, at: [0, 0]}")->Find("wheel");
    const Vec2 hub = wheel->Position();
    wheel->Get<Body>()->AddImpulse({0, -3});
    wheel->Get<Body>()->angularVelocity = 120;
    driver.Wait(1);
    EXPECT_THAT(wheel->Position(), IsAt(hub.x, hub.y));
    EXPECT_GT(wheel->Rotation(), 20);
}

}  // namespace
}  // namespace ember
