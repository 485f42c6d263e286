/*
 * Checks that fingers on the pads and keys on a keyboard end up in the same axes, "Horizontal" and
 * "Jump". Input calls only report what happened; the tests read the axes after a Step or RunFor
 * has processed it. The pads, buttons and popup come from the scene that the fixture loads.
 */
#include "engine/ui/ui_test.h"

namespace ember {
namespace {

using PadsTest = UiTest;

float Steering() { return Axes::Value("Horizontal"); }

TEST_F(PadsTest, OneFingerSlidesBetweenDirectionsWhileAnotherJumps) {
    Press(At("left"));
    Press(At("jump"), 1);
    EXPECT_EQ(Steering(), -1);
    EXPECT_TRUE(Axes::WasPressed("Jump"));
    // The finger is never lifted on its way from left to right, and it still steers 90 pixels
    // above the pad's middle.
    for (const Vec2 point : {At("right"), At("right") + Vec2{0, 90}}) {
        Input::PointerMove(0, point);
        Step();
        EXPECT_EQ(Steering(), 1);
    }
    // Lifts pointer 0 only. Pointer 1 goes on holding the jump, which no longer counts as newly
    // pressed.
    Lift(At("right"));
    EXPECT_EQ(Steering(), 0);
    EXPECT_EQ(Axes::Value("Jump"), 1);
    EXPECT_FALSE(Axes::WasPressed("Jump"));
}

TEST_F(PadsTest, EachPressIsOneJumpHoweverShortOrLong) {
    // Both presses begin and end before any frame runs, so they have to be kept and dealt out one
    // per frame. With the held key below, whose repeats add nothing, that makes three.
    for (int i = 0; i < 2; ++i) {
        Input::KeyDown(Key::Jump);
        Input::KeyUp(Key::Jump);
    }
    int jumps = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Input::KeyDown(Key::Jump);  // as a held key repeats
        Step();
        jumps += Axes::WasPressed("Jump");
    }
    EXPECT_EQ(jumps, 3);
}

TEST_F(PadsTest, TheLaterDirectionWinsAndLosingTheFocusLetsGo) {
    Input::KeyDown(Key::Left);
    Input::KeyDown(Key::Right);
    Step();
    EXPECT_EQ(Steering(), 1);
    // Left has been down all along and takes over again without a new press.
    Input::KeyUp(Key::Right);
    Step();
    EXPECT_EQ(Steering(), -1);
    Input::ReleaseAll();
    RunFor(0.2);
    EXPECT_EQ(Steering(), 0);
}

TEST_F(PadsTest, AKeyWorksOnlyWhileAFingerCould) {
    const std::function<void(bool)> obstacles[] = {
        [](bool on) { Named("controls")->SetActive(!on); },
        [](bool on) { Named("popup")->SetActive(on); },
        [](bool on) { Input::SetRouting(!on); },
    };
    RecordClicks();
    // Stays down through the whole loop: steering must drop to 0 behind each obstacle and come
    // back once it is gone, without another KeyDown.
    Input::KeyDown(Key::Right);
    for (const auto& obstruct : obstacles) {
        RunFor(0.2);
        EXPECT_EQ(Steering(), 1);
        obstruct(true);
        // A press made behind an obstacle is lost, not saved up for later.
        Input::KeyDown(Key::Swap);
        Input::KeyUp(Key::Swap);
        RunFor(0.2);
        EXPECT_EQ(Steering(), 0);
        obstruct(false);
    }
    EXPECT_THAT(clicks, testing::IsEmpty());

    Input::KeyDown(Key::Swap);
    Input::KeyUp(Key::Swap);
    Input::KeyDown(Key::Back);
    Step();
    EXPECT_TRUE(Input::WasPressed(Key::Back));
    Step();
    EXPECT_FALSE(Input::WasPressed(Key::Back));
    EXPECT_THAT(clicks, testing::ElementsAre("swap"));
}

TEST_F(PadsTest, APadThatAScriptReleasesWaitsForANewPress) {
    Press(At("left"));
    Named<Control>("left")->Release();
    // The finger is still down and moves, but that doesn't count as a press after the release.
    Input::PointerMove(0, At("left") + Vec2{20, 0});
    RunFor(0.5);
    EXPECT_EQ(Steering(), 0);
    Lift(At("left"));
    Press(At("left"));
    EXPECT_EQ(Steering(), -1);
}

}  // namespace
}  // namespace ember
