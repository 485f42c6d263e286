/*
 * Checks how nodes combine position, rotation, scale, anchors and riding into a place in the
 * world, using figures that can be worked out by hand. The tests build small trees from YAML text,
 * change a node and compare the outcome in world coordinates. The last one instead compares where
 * a node is drawn from one frame to the next.
 */
#include "support/engine_test.h"

namespace ember {
namespace {

using Pose = EngineTest;

TEST_F(Pose, ChildrenFollowTheirParentAndKeepTheirPlaceWhenItChanges) {
    Build(R"(
arm: {at: [10, 0], rotation: 90, scale: 2, children: {hand: {at: [1, 0], scale: [-1, 1]}}}
)");
    const Ref<Node> hand = Named("hand");
    // The arm scales, then turns, then shifts: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    EXPECT_THAT(hand->Position(), IsAt(10, 2));
    Named("arm")->Move({0, 1});
    // The hand's mirroring and offset turn (1, 1) into (0, 1); the moved arm takes that through
    // (0, 2) and (-2, 0) to (8, 1).
    const Vec2 fingertip = hand->ToWorld().Point({1, 1});
    EXPECT_THAT(fingertip, IsAt(8, 1));

    hand->SetParent(nullptr);
    EXPECT_THAT(hand->ToWorld().Point({1, 1}), IsNear(fingertip, 0.001f));
    hand->SetParent(Named("arm"));
    EXPECT_THAT(hand->LocalScale(), IsAt(-1, 1));
    // The hand is the arm's child again by now, so this would close a loop.
    EXPECT_THROW(Named("arm")->SetParent(hand), Fault);
}

TEST_F(Pose, AnchoredRectanglesFollowTheirParentsSize) {
    const Ref<Node> page = Build(R"(
page:
  size: [200, 100]
  children:
    corner: {anchor: top-right, pivot: top-right, at: [-10, -10], size: 20}
    bar: {anchor: bottom-wide, pivot: bottom, size: [-40, 10]}
)");
    const auto boundsOf = [](const char* name) { return Named(name)->ToWorld().Bounds(Named(name)->Area()); };
    EXPECT_EQ(boundsOf("corner"), (Rect{{70, 20}, {90, 40}}));
    // This puts the pivot in the page's middle, 100 left of its anchor. Widening the page by 200
    // shifts the anchor by 100, and the corner with it.
    Named("corner")->SetPosition({0, 0});
    page->SetSize({400, 100});
    EXPECT_EQ(boundsOf("corner"), (Rect{{80, -20}, {100, 0}}));
    // A size along a stretched side is added to the parent's: 400 - 40 = 360 wide.
    EXPECT_EQ(boundsOf("bar"), (Rect{{-180, -50}, {180, -40}}));
}

TEST_F(Pose, APassengerIsCarriedUprightAndLetGoWhenItsCarrierVanishes) {
    for (const auto vanish :
         {+[](Node& lift) { lift.SetActive(false); }, +[](Node& lift) { lift.Destroy(); }}) {
        const Ref<Node> lift = Build("lift: {children: {plank: {scale: [3, 1]}}}");
        const Ref<Node> hero = Build("hero: {at: [1, 0], scale: [-1, 1]}");
        hero->Ride(*lift->Child(0));
        lift->SetRotation(90);
        // Riding carries the hero's place from (1, 0) to (0, 1), but passes on neither the quarter
        // turn nor the plank's stretch.
        EXPECT_EQ(hero->ToWorld().xAxis, (Vec2{-1, 0}));

        vanish(*lift);
        Step();
        EXPECT_TRUE(hero->IsActiveInScene());
        EXPECT_FALSE(hero->Parent());
        EXPECT_THAT(hero->Position(), IsAt(0, 1));
    }
}

struct Walker : Component {
    void OnPhysicsStep() override {
        node->Move({Time::Delta(), 0});
        node->NoteStepMotion({Time::Delta(), 0});
    }
};

TEST_F(Pose, WhatMovesAtPhysicsStepsIsDrawnMovingEvenly) {
    Build("walker: {children: {hat: {}}}")->Add<Walker>();
    Step(2);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = Named("hat")->DrawnToWorld().origin.x;
        Step();
        EXPECT_NEAR(Named("hat")->DrawnToWorld().origin.x - before, kFrameTime, 1e-5);
    }
}

}  // namespace
}  // namespace ember
