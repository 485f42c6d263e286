/*
 * Lets a camera follow a hero node and checks the view's centre and size after some frames or
 * seconds. The fixture builds one scene for all tests and steps once, so they start with the
 * camera on the hero at (20, 10). A test then changes the follower, its targets or the size, and
 * mostly runs long enough for the easing to settle. The window starts disabled and is turned on by
 * its own test.
 */
#include "engine/kits/follow_camera.h"

#include "engine/kits/camera_shake.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using namespace testing;

/// Moves as a body does: once in each physics step.
class Walker final : public Component {
    void OnPhysicsStep() override {
        const Vec2 stride{5 * Time::Delta(), 0};
        node->Move(stride);
        node->NoteStepMotion(stride);
    }
};

class FollowCameraTest : public EngineTest {
protected:
    FollowCameraTest() {
        Build(R"(
camera:
  Camera: {size: 4.5}
  FollowCamera: {targets: [hero]}
  CameraWindow: {enabled: false}
  CameraShake: {presets: {Thud: {duration: 0.5, strength: 0.3}}}
hero: {at: [20, 10]}
friend: {at: [30, 20]}
hall: {at: [100, 10], size: [10, 10], ZoomArea: {cameraSize: 8}}
)");
        follower = FollowCamera::Main();
        hero = Named("hero");
        Step();
    }

    static Vec2 Center() { return Camera::MainView().area.Center(); }
    // A reference, so tests also set the live size through it.
    static float& Size() { return Camera::Main()->size; }

    Ref<FollowCamera> follower;
    Ref<Node> hero;
};

TEST_F(FollowCameraTest, StartsOnItsTargetThenEasesOnEachAxisOrSnaps) {
    EXPECT_THAT(Center(), IsAt(20, 10));
    follower->smoothness = {0.3f, 0};
    follower->offset = {0, 1};
    follower->Follow(Named("friend"));
    Step(6);
    // Smoothness 0 makes y jump to 20 + 1 = 21, while x is still on its way from 20 to 30.
    EXPECT_THAT(Center().x, AllOf(Gt(20.5f), Lt(25)));
    EXPECT_FLOAT_EQ(Center().y, 21);
    follower->Snap();
    EXPECT_THAT(Center(), IsAt(30, 21));
}

TEST_F(FollowCameraTest, LooksBetweenTheTargetsThatAreLeft) {
    follower->AddTarget(Named("friend"));
    // The hero is a target already; counted twice it would pull x to (20 + 20 + 30) / 3 = 23.3
    // instead of 25.
    follower->AddTarget(hero);
    RunFor(2);
    EXPECT_THAT(Center(), IsAt(25, 15));
    hero->Destroy();
    RunFor(2);
    EXPECT_THAT(Center(), IsAt(30, 20));
    follower->RemoveTarget(Named("friend"));
    Named("friend")->Move({5, 5});
    RunFor(1);
    // With no target left the camera stays, though the friend has moved on.
    EXPECT_THAT(Center(), IsAt(30, 20));
}

TEST_F(FollowCameraTest, GlidesEvenlyAfterSomethingThatMovesInPhysicsSteps) {
    hero->Add<Walker>();
    RunFor(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Center().x;
        Step();
        // 5 units a second at 60 frames a second; the two seconds before let the lag become
        // constant.
        EXPECT_NEAR(Center().x - before, 5.0 / 60, 0.001);
    }
}

TEST_F(FollowCameraTest, KeepsTheViewWithinTheBoundariesOrCentresOnThem) {
    follower->boundaries = Rect{{0, 0}, {18, 12}};
    const std::pair<Vec2, Vec2> cases[] = {
        {{1200, 900}, {12, 7.5f}}, {{1600, 900}, {10, 7.5f}}, {{2000, 900}, {9, 7.5f}}};
    for (const auto& [screen, center] : cases) {
        Graphics::SetScreenSize(screen);
        Step();
        // The size is half the view's height, so at 1200 x 900 the half width is 4.5 x 1200 / 900
        // = 6 and x stops at 18 - 6 = 12. At 2000 the view is 20 wide, more than the 18 there are,
        // and is centred at 9.
        EXPECT_THAT(Center(), IsNear(center, 0.001f));
    }
    Size() = 7;
    Step();
    EXPECT_THAT(Center(), IsAt(9, 6));
}

TEST_F(FollowCameraTest, MovesOnlyWhenTheTargetPushesAgainstTheWindow) {
    const Ref<CameraWindow> window = Named<CameraWindow>("camera");
    window->size = {0.25f, 0};
    window->SetEnabled(true);
    hero->Move({1.5f, 0});
    RunFor(2);
    EXPECT_THAT(Center(), IsAt(20, 10));
    hero->Move({1.5f, 1});
    RunFor(2);
    // The window's size is a share of the view: 0.25 of 16 units leaves the hero 2 either way, so
    // at 23 it pushes the camera to 21. Height 0 gives y no slack.
    EXPECT_THAT(Center(), IsAt(21, 11));
    window->center.x = -0.25f;
    RunFor(2);
    // The window now sits 4 to the left, its right edge 2 left of the camera, so a hero at 23
    // needs the camera at 25.
    EXPECT_THAT(Center(), IsAt(25, 11));
}

TEST_F(FollowCameraTest, ZoomsInsideAnAreaAndLetsGoWhileItIsOff) {
    hero->SetPosition({97, 10});
    RunFor(4);
    EXPECT_NEAR(Size(), 8, 0.01);
    Named("hall")->SetActive(false);
    Size() = 6;
    RunFor(1);
    EXPECT_EQ(Size(), 6);
    Named("hall")->SetActive(true);
    hero->SetPosition({90, 10});
    RunFor(4);
    // Outside the area the size returns to exactly 4.5, and after that a size set by hand is left
    // alone.
    EXPECT_EQ(Size(), 4.5f);
    Size() = 3;
    Step();
    EXPECT_EQ(Size(), 3);
}

TEST_F(FollowCameraTest, AShakeDiesAwayAndLeavesNoTrace) {
    const Ref<CameraShake> shake = Named<CameraShake>("camera");
    shake->Play("Thud");
    float furthest = 0;
    // The shake's 0.5 s are 30 frames; one more outlasts it.
    for (int frame = 0; frame < 31; ++frame) {
        Step();
        furthest = std::max(furthest, Distance(Center(), {20, 10}));
    }
    // A strength of 0.3 on both axes at once is 0.3 x √2 = 0.424, just under the bound.
    EXPECT_THAT(furthest, AllOf(Gt(0.2f), Lt(0.43f)));
    EXPECT_THAT(Center(), IsAt(20, 10));
    EXPECT_THROW(shake->Play("Quake"), Fault);
}

}  // namespace
}  // namespace ember
