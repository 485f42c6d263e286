/*
 * Stands heroes and boxes on floor buttons and measures how far the gates have slid after set
 * times. Each fixture builds its buttons and gates from YAML and steps once, and the tests then
 * use Put to press or leave a button. Buttons of a group share one state and drive all its gates,
 * while a timed button holds its own gate open by a gauge that runs down after it is left. As
 * heights are read in the middle of a slide, the waits are tied to the gates' speeds.
 */
#include "mechanisms/gates/button_gates.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/slider.h"
#include "mechanisms/mechanism_yard.h"

namespace ember {
namespace {

/// Two buttons of the first group at x 0 and 4, each with a gate three units high that opens upwards.
struct GroupTest : MechanismYard {
    GroupTest() {
        Build(R"(
one: {use: GroupButton, at: [0, 0], with: {gate: gateOne}}
gateOne: {use: SlidingGate, at: [10, 0], with: {lift: [0, 3]}}
two: {use: GroupButton, at: [4, 0], with: {gate: gateTwo}}
gateTwo: {use: SlidingGate, at: [14, 0], with: {lift: [0, 3]}}
)");
        driver.Step();
    }
    static float Height(const char* gate) { return Named(gate)->Position().y; }
    static Ref<Node> Crate(float x) { return Build(fmt::format("crate: {{use: Box, at: [{}, 0]}}", x)); }
};

TEST_F(GroupTest, AHeroOnEitherButtonOpensEveryGateOfTheGroup) {
    Put(false, {4, 0});
    driver.Wait(0.5);
    // Gates of a group open at two units a second, so half a second gives a height of 1, and the
    // full 3 is reached after one and a half.
    EXPECT_NEAR(Height("gateOne"), 1, 0.05f);
    EXPECT_NEAR(Height("gateTwo"), 1, 0.05f);
    // The group notes who presses it, not which button: down2 is for the ice hero, while the next
    // test finds down for the fire hero and down3 for a box.
    EXPECT_TRUE(controllerRope::group->down2);
    driver.Wait(1.5);
    EXPECT_NEAR(Height("gateOne"), 3, 0.001f);
    Put(false, {-6, 0});
    driver.Wait(2);
    EXPECT_NEAR(Height("gateOne"), 0, 0.001f);
    // Once it is left, the moving part of the button is back at its raised height.
    EXPECT_NEAR(Named("one")->Find("nutbam")->Position().y, 0.14f, 0.001f);
}

TEST_F(GroupTest, StaysOpenWhileAHeroStandsOnOneButtonAndABoxLeavesTheOther) {
    const Ref<Node> crate = Crate(4);
    Put(true, {0, 0});
    driver.Wait(0.5);
    // Taking the box's body away ends its press, but the fire hero still stands on the other
    // button, so the group must stay open.
    crate->Find("body")->SetPosition({8, 0.5f});
    driver.Wait(2);
    EXPECT_FALSE(controllerRope::group->down3);
    EXPECT_TRUE(controllerRope::group->down);
    EXPECT_NEAR(Height("gateTwo"), 3, 0.001f);
}

TEST_F(GroupTest, ClicksOncePerPressAndNotWhenTheGateIsAlreadyOpen) {
    Put(true, {0, 0});
    driver.Wait(2);
    EXPECT_EQ(CountOf("pushbutton"), 1);
    // The ice hero's press comes while the gates stand open.
    Put(false, {4, 0});
    // Each return of the ice hero is a fresh press, but the fire hero keeps the gates open
    // throughout, so no click is added.
    driver.Wait(0.5);
    Put(false, {-6, 0});
    driver.Wait(0.5);
    Put(false, {4, 0});
    driver.Wait(0.5);
    EXPECT_EQ(CountOf("pushbutton"), 1);
    Put(true, {-8, 0});
    Put(false, {-6, 0});
    // With both heroes off, two seconds are enough for the gates to close, so the next press finds
    // them shut and clicks again.
    driver.Wait(2);
    Put(true, {0, 0});
    driver.Wait(0.5);
    EXPECT_EQ(CountOf("pushbutton"), 2);
}

TEST_F(GroupTest, AGateRumblesWhileItSlidesAndRestsQuiet) {
    const AudioSource& rumble = *Named<AudioSource>("gateOne");
    EXPECT_EQ(rumble.volume, 0);
    Put(true, {0, 0});
    // Half a second in, the gate is a third of the way up and still sliding, so it is at full
    // volume.
    driver.Wait(0.5);
    EXPECT_FLOAT_EQ(rumble.volume, 1);
    // At scale 0 the frames go on but the gate stands still in mid-slide, and it must fall silent
    // there too.
    Time::SetScale(0);
    driver.Step(2);
    EXPECT_EQ(rumble.volume, 0);
    Time::SetScale(1);
    // Long enough for the rest of the way up; the gate then rests open without a sound.
    driver.Wait(2);
    EXPECT_EQ(rumble.volume, 0);
}

TEST_F(GroupTest, TheSecondGroupKeepsApartAndSilent) {
    Build(R"(
three: {use: SecondGroupButton, at: [8, 0], with: {gate: gateThree}}
gateThree: {use: SlidingGate, at: [18, 0], with: {lift: [0, 3]}}
)");
    Put(true, {8, 0});
    driver.Wait(2);
    // The press at x 8 moves the gate of its own group, while the first group's gate stays on the
    // floor.
    EXPECT_NEAR(Height("gateThree"), 3, 0.001f);
    EXPECT_NEAR(Height("gateOne"), 0, 0.001f);
    EXPECT_EQ(CountOf("pushbutton"), 0);
}

/// A timed button at 0 whose gate, at 10, opens upwards; it holds three seconds.
struct TimedTest : MechanismYard {
    TimedTest() {
        Build(R"(
button: {use: TimedButton, at: [0, 0], with: {gate: gate, time: 3}}
gate: {use: SlidingGate, at: [10, 0], with: {lift: [0, 3]}}
)");
        driver.Step();
    }
    static float Height() { return Named("gate")->Position().y; }
    static float Left() { return Named<Slider>("bar")->value; }
};

TEST_F(TimedTest, HoldsTheGateOpenAsLongAsItsTimeThenClosesAtAUnitASecond) {
    Put(true, {0, 0});
    driver.Wait(2);
    // The gauge stays full for as long as the button is pressed; it starts to run down when the
    // hero leaves.
    EXPECT_FLOAT_EQ(Left(), 3);
    EXPECT_FLOAT_EQ(Named<Slider>("bar")->max, 3);
    Put(true, {-6, 0});
    driver.Wait(1.5);
    EXPECT_NEAR(Left(), 1.5f, 0.1f);
    EXPECT_NEAR(Height(), 3, 0.001f);
    // Now 2.95 seconds since he left, just short of the end of the hold, so the gate is still up.
    driver.Wait(1.45);
    EXPECT_NEAR(Height(), 3, 0.05f);
    // Four seconds after he left, the hold has been over for one, and at a unit a second the gate
    // has come down from 3 to 2.
    driver.Wait(1.05);
    EXPECT_EQ(Left(), 0);
    EXPECT_NEAR(Height(), 2, 0.1f);
}

TEST_F(TimedTest, APressRefillsTheGaugeAtOnce) {
    Put(true, {0, 0});
    driver.Wait(2);
    Put(true, {-6, 0});
    driver.Wait(2);
    Put(true, {0, 0});
    // About one second was left on the gauge. A fill at the pace of the clock would add 0.3 to it,
    // so reading the full 3 shows that it refills at once.
    driver.Wait(0.3);
    EXPECT_FLOAT_EQ(Left(), 3);
}

TEST_F(TimedTest, ItsTimeStandsStillWhileTheGameIsPaused) {
    Put(true, {0, 0});
    driver.Wait(2);
    Put(true, {-6, 0});
    driver.Wait(1);
    Time::SetScale(0);
    driver.Step();
    // Read after a step at scale 0, so the value is already that of the paused game.
    const float left = Left();
    // Longer than the two seconds that remained, so a gauge running on real time would be empty
    // and the gate on its way down.
    driver.Wait(5);
    EXPECT_EQ(Left(), left);
    EXPECT_NEAR(Height(), 3, 0.001f);
    Time::SetScale(1);
}

TEST_F(TimedTest, AGateWithoutAHoldClosesAsSoonAsTheButtonIsLeft) {
    Build(R"(
plain: {use: GateButton, at: [4, 0], with: {gate: other}}
other: {use: SlidingGate, at: [14, 0], with: {lift: [0, 3]}}
)");
    Put(false, {4, 0});
    driver.Wait(2);
    Put(false, {-6, 0});
    // Without a hold the gate starts down at once: from 3 to 1 in a second, twice as fast as the
    // timed gate.
    driver.Wait(1);
    EXPECT_NEAR(Named("other")->Position().y, 1, 0.05f);
}

/// A gate that slides down onto the floor while its button is pressed.
struct CrushTest : MechanismYard {
    // The lift is negative, so pressing the button brings the gate down from 2 to the floor.
    CrushTest() {
        Build(R"(
button: {use: GateButton, at: [0, 0], with: {gate: gate}}
gate: {use: SlidingGate, at: [6, 2], with: {size: [1, 2], lift: [0, -2]}}
)");
        driver.Step();
    }
};

TEST_F(CrushTest, AGateComingDownNeverPressesAHeroIntoTheFloor) {
    // The ice hero stands right below the gate before the fire hero presses the button.
    Put(false, {6, 0});
    Put(true, {0, 0});
    driver.Wait(2);
    EXPECT_NEAR(Hero(false).Position().y, 0.035f, 0.01f);
    // The gate stops on the hero, about 1.2 above his feet, instead of going on to 0.
    EXPECT_NEAR(Named("gate")->Position().y, 1.25f, 0.05f);
    Put(false, {9, 0});
    // The button is still pressed, so with the way clear the gate finishes its slide, and one
    // second covers the last 1.25 units.
    driver.Wait(1);
    EXPECT_NEAR(Named("gate")->Position().y, 0, 0.001f);
}

}  // namespace
}  // namespace ember
