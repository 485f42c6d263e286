/*
 * Checks tweens of nodes, components and plain values: where they are at a given time, when they
 * complete and what ends them. Most tests move the box, whose parent stands at x = 10, so that
 * world and local positions differ. Completions are counted in the fixture. A Tween is a handle
 * that turns false once its tween has ended.
 */
#include "engine/animation/tween.h"

#include "animation_test.h"
#include "engine/graphics/sprite.h"

namespace ember {
namespace {

class TweenTest : public AnimationTest {
protected:
    // The owner is the puppet on the stage, not the box, so destroying the box does not take away
    // the callback's owner.
    Callback<> Count() {
        return {puppet.Get(), [this] { ++completions; }};
    }
    Tween Slide(float to, Pace pace) { return Tween::LocalMoveX(box, to, pace).Eased(Ease::Linear); }
    float X() const { return box->LocalPosition().x; }

    // The base constructor has registered Puppet by now, which this text needs. The next two
    // members look into the finished tree, so the order matters.
    Ref<Node> stage = Build("stage: {at: [10, 0], Puppet: {}, children: {box: {}}}");
    Ref<Node> box = Named("box");
    Ref<Puppet> puppet = stage->Get<Puppet>();
    int completions = 0;
};

TEST_F(TweenTest, EasesOutAndCompletesOnceExactlyOnTime) {
    const Tween tween = Tween::Move(box, {14, 8}, 0.5f).OnComplete(Count());
    RunFor(0.25);
    // The default ease has covered 0.75 of the way at half time, as OutQuad does. The tween lasts
    // 30 frames: 15 here, 14 more while it is still alive, and the last one ends it.
    EXPECT_THAT(box->Position(), IsAt(13, 6));
    Step(14);
    EXPECT_TRUE(tween);
    Step();
    EXPECT_FALSE(tween);
    EXPECT_EQ(box->LocalPosition(), (Vec2{4, 8}));
    Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SetsOutAfterItsDelayFromWhereTheTargetThenIs) {
    Slide(10, PerSecond(4)).Delayed(0.5f);
    RunFor(0.25);
    box->SetLocalPosition({6, 0});
    RunFor(0.75);
    // The pace is turned into a duration only when the delay is over: from 6 to 10 at 4 per second
    // takes 1 s, and half of that has passed.
    EXPECT_NEAR(X(), 8, 1e-3);
}

TEST_F(TweenTest, SeveralShareANode) {
    Tween::MoveX(box, 12, 1);
    Tween::LocalMoveY(box, 3, 0.5f);
    Tween::Scale(box, 2, 1);
    Tween::Resize(box, {30, 16}, 1);
    RunFor(1);
    EXPECT_THAT(box->Position(), IsAt(12, 3));
    EXPECT_THAT(box->LocalScale(), IsAt(2, 2));
    EXPECT_THAT(box->Size(), IsAt(30, 16));
}

TEST_F(TweenTest, FadesAndTintsAndDiesWithItsComponent) {
    const Ref<Sprite> beam = box->Add<Sprite>();
    const Ref<Sprite> glow = stage->Add<Sprite>();
    const Ref<Opacity> veil = box->Add<Opacity>();
    const Tween fade = Tween::Fade(beam, 0, PerSecond(0.5f)).Eased(Ease::Linear);
    Tween::Fade(veil, 0.25f, 1);
    Tween::Tint(glow, Color::Hex(0xff8000), 1);
    // Stopping the node's tweens leaves those of its components running, so both fades go on.
    Tween::StopAll(box);
    RunFor(1);
    EXPECT_NEAR(beam->color.a, 0.5, 1e-3);
    EXPECT_EQ(veil->alpha, 0.25f);
    EXPECT_EQ(glow->color, Color::Hex(0xff8000));
    beam->Destroy();
    EXPECT_FALSE(fade);
    Step(2);
}

TEST_F(TweenTest, Loops) {
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}};
    for (const auto& [loop, inSecondRound, atEnd] : cases) {
        // Each case must start from 0, because the one before leaves the box at its own end value.
        box->SetLocalPosition({});
        Slide(4, 1).Looped(2, loop).OnComplete(Count());
        RunFor(1.25);
        EXPECT_NEAR(X(), inSecondRound, 1e-3) << NameOf(loop);
        RunFor(1);
        EXPECT_EQ(X(), atEnd) << NameOf(loop);
    }
    // Each tween completes once, after its last round, not once a round.
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, RotatesTheShortestWayButSpinsTheWholeWay) {
    box->SetLocalRotation(350);
    Tween::LocalRotate(box, 30, PerSecond(40)).Eased(Ease::Linear);
    RunFor(0.5);
    // From 350 to 30 the short way is 40 degrees forwards, so halfway is 370, which reads as 10.
    EXPECT_NEAR(box->Rotation(), 10, 1e-2);
    RunFor(0.5);
    Tween::Spin(box, -720, 1).Eased(Ease::Linear);
    RunFor(0.75);
    // Three quarters of -720 is -540, and the local angle is not wrapped.
    EXPECT_NEAR(box->LocalRotation(), 30 - 540, 1e-2);
}

TEST_F(TweenTest, JumpsInAnArc) {
    Tween::LocalJump(box, {4, 2}, 3, 1).Eased(Ease::Linear);
    RunFor(0.5);
    // The height of 3 is added to the straight line, whose middle is (2, 1).
    EXPECT_THAT(box->LocalPosition(), IsAt(2, 4));
    RunFor(0.5);
    EXPECT_THAT(box->LocalPosition(), IsAt(4, 2));
}

TEST_F(TweenTest, TravelsPathsAtAnEvenSpeed) {
    // The path is 1 + 3 long and takes 2 s at this pace, so after 1 s the box is 1 past the
    // corner.
    Tween::Path(box, {{10, 0}, {11, 0}, {11, 3}}, PerSecond(2)).Eased(Ease::Linear);
    RunFor(1);
    EXPECT_THAT(box->Position(), IsAt(11, 1));
    RunFor(1);

    Tween::Curve(box, {{12, 4}, {17, 3}}, PerSecond(3)).Eased(Ease::Linear);
    float nearestToMiddle = 1;
    Vec2 heading = Vec2{1, 1}.Normalized();
    // At 3 per second each frame covers 0.05, so 120 frames cover 6. The straight legs alone
    // measure over 6.5, so the box is still moving in every frame measured here.
    for (int frame = 0; frame < 120; ++frame) {
        const Vec2 before = box->Position();
        Step();
        const Vec2 stride = box->Position() - before;
        ASSERT_NEAR(stride.Length(), 0.05, 1e-3);
        // The exchange stores the new heading and returns the old one; 0.98 allows a turn of about
        // 11 degrees between frames.
        ASSERT_GT(Dot(std::exchange(heading, stride.Normalized()), stride.Normalized()), 0.98) << "a corner";
        nearestToMiddle = std::min(nearestToMiddle, Distance(box->Position(), {12, 4}));
    }
    EXPECT_LT(nearestToMiddle, 0.03);
    RunFor(1);
    EXPECT_THAT(box->Position(), IsAt(17, 3));
}

TEST_F(TweenTest, OnlyRealTimeRunsWhileTheGameIsFrozen) {
    Time::SetScale(0);
    Slide(4, 0).OnComplete(Count());
    Tween::Value({0, 0}, {2, 4}, 1, {puppet.Get(), [&](Vec2 value) { puppet->reach = value; }}).InRealTime();
    RunFor(1);
    // Even a tween of length 0 waits for game time, so it cannot complete while the scale is 0.
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(puppet->reach, IsAt(2, 4));
}

TEST_F(TweenTest, OnPhysicsStepsItIsDrawnGliding) {
    Slide(60, PerSecond(6)).OnPhysicsSteps();
    Step(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float drawnBefore = box->DrawnToWorld().origin.x;
        Step();
        // The position moves by 0.12 with each physics step, while the drawn position glides by 6
        // / 60 = 0.1 each frame.
        EXPECT_NEAR(X(), Time::PhysicsStepCount() * 0.12, 1e-3);
        EXPECT_NEAR(box->DrawnToWorld().origin.x - drawnBefore, 0.1, 1e-3);
    }
}

TEST_F(TweenTest, OnPhysicsStepsInRealTimeItIgnoresSlowMotion) {
    Time::SetScale(0.5f);
    Slide(10, 10).OnPhysicsSteps().InRealTime();
    RunFor(2);
    EXPECT_NEAR(X(), 2, 0.05);
}

TEST_F(TweenTest, AChainOfLegsLosesNoTime) {
    // The first leg takes about 7.4 frames and the second only 0.4 of one, so time left over must
    // pass to the next leg, even several times within a frame.
    for (const float leg : {0.37f, 0.02f}) {
        box->SetLocalPosition({});
        std::function<void()> next = [&] { Slide(X() + leg, PerSecond(3)).OnComplete({box.Get(), next}); };
        next();
        for (int frame = 1; frame <= 60; ++frame) {
            Step();
            ASSERT_NEAR(X(), frame * 0.05, 1e-3) << "legs of " << leg;
        }
        // The callbacks refer to the local next, so no tween may outlive this round of the loop.
        Tween::StopAll(box);
    }
}

TEST_F(TweenTest, AChainOfLegsWithoutLengthDoesNotHang) {
    std::function<void()> next = [&] {
        ++completions;
        Slide(0, PerSecond(3)).OnComplete({box.Get(), next});
    };
    next();
    // Each completion starts a tween that is over at once, yet the step has to return.
    Step();
    EXPECT_GT(completions, 1);
}

TEST_F(TweenTest, PausesRestartsAndStops) {
    const Tween tween = Slide(4, 1).OnComplete(Count());
    RunFor(0.25);
    tween.Pause();
    RunFor(1);
    tween.Resume();
    RunFor(0.25);
    EXPECT_NEAR(X(), 2, 1e-3);
    tween.Restart();
    EXPECT_EQ(X(), 0);
    RunFor(0.75);

    const Tween other = Tween::Scale(stage, 2, 5);
    Tween::StopAll(box);
    // A stopped tween cannot be restarted, so x stays at 3.
    tween.Restart();
    RunFor(2);
    EXPECT_NEAR(X(), 3, 1e-3);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(other);
}

TEST_F(TweenTest, ACompletionMayStopTweensOrDestroyTheirTarget) {
    // Both tweens end in the same frame. The first one's completion stops the second before that
    // can count.
    Slide(1, 0.1f).OnComplete({box.Get(), [&] { Tween::StopAll(box); }});
    Slide(1, 0.1f).OnComplete(Count());
    RunFor(0.2);
    Slide(2, 0.1f).OnComplete({box.Get(), [&] {
                                   box->Destroy();
                                   // New tweens on a target that is being destroyed must not
                                   // complete either, nor may adding so many disturb the running
                                   // update.
                                   for (int i = 0; i < 100; ++i) Slide(3, 0).OnComplete(Count());
                               }});
    const Tween later = Slide(2, 0.1f).OnComplete(Count());
    RunFor(0.2);
    EXPECT_FALSE(later);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AFaultEndsOnlyItsOwnTween) {
    const Tween broken = Tween::Value(0, 1, 1, {puppet.Get(), [](float) { throw Fault("snapped"); }});
    Slide(1, 0.1f).OnComplete(Count());
    RunFor(0.1);
    EXPECT_FALSE(broken);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("snapped")));
}

// The Ref is taken by value so that the coroutine keeps its own copy across the wait.
Routine GrowThenBow(Ref<Puppet> puppet) {
    co_await Tween::Scale(puppet->node, 2, 0.5f).Eased(Ease::OutBack);
    puppet->Bow();
}

TEST_F(TweenTest, ARoutineAwaitsIt) {
    puppet->Start(GrowThenBow(puppet));
    RunFor(0.5);
    // The tween is over by now, but the routine goes on only in the next step.
    EXPECT_THAT(puppet->said, testing::IsEmpty());
    Step();
    EXPECT_THAT(puppet->said, testing::ElementsAre("bow"));
}

}  // namespace
}  // namespace ember
