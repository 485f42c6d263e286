/*
 * Checks groups of buttons and levers that together drive platforms, lasers or saw columns. One
 * member of each group carries the group's controller, which lists the members and the outputs by
 * name, and the tests compare the controller's state with that of the outputs and with the sounds
 * played. Button tests put heroes on and off the buttons, many of them through tables of steps
 * that Walk plays. Lever tests need a hero who really runs, so their fixture builds released
 * heroes and steers them through the input axis.
 */
#include "mechanisms/switches/switch_groups.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "levels/pickups/prop_stage.h"
#include "mechanisms/outputs/column_move.h"
#include "mechanisms/outputs/on_off_laser.h"
#include "mechanisms/outputs/platform_move.h"
#include "mechanisms/switches/levers.h"
#include "mechanisms/switches/push_buttons.h"

namespace ember {
namespace {

/// Where a step puts a hero: on the first button, on the second, or well away from both.
enum class Spot { First, Second, Away };

// One move of one hero. The other stays where the steps before have left him, so a table can hold
// both on the buttons at once.
struct Step {
    bool isFire;
    Spot spot;
    /// The group's state after the step, and how often a button has clicked by then.
    bool isPressed;
    // A running total since the walk began, not the clicks of this step alone.
    int clicks;
};

struct GroupCase {
    // Also becomes part of the test's name, so it may contain only letters, digits and
    // underscores.
    std::string name;
    std::vector<Step> steps;
};

void PrintTo(const GroupCase& group, std::ostream* out) { *out << group.name; }

/// Two buttons of one group, 4 apart, and what the group drives far to the right.
class ButtonGroupTest : public PropStage {
protected:
    // Plays the steps in order and compares the group after each. The state comes in as a function
    // because it has to be read anew every time, and the callers use it to check their outputs at
    // the same moments.
    void Walk(const std::vector<Step>& steps, const std::function<bool()>& isPressed) {
        // Clicks are counted from here, so sounds made earlier do not matter.
        const int clicksBefore = CountOf("pushbutton");
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            // Away is x -12 for the fire hero and -15 for the ice hero, which keeps them from
            // being put into each other.
            const float x = step.spot == Spot::First    ? 0
                            : step.spot == Spot::Second ? 4
                                                        : -12 - (step.isFire ? 0 : 3);
            Put(step.isFire, {x, 0});
            driver.Wait(0.3);
            EXPECT_EQ(isPressed(), step.isPressed) << "after step " << i + 1;
            EXPECT_EQ(CountOf("pushbutton") - clicksBefore, step.clicks) << "after step " << i + 1;
        }
    }
};

// A platform group clicks only when it goes from free to pressed. A second hero adds no click,
// whether on the same button or the other, and the group is free only when the last one has left.
// Pressing again after that gives the second click.
const std::vector<GroupCase> kPlatformCases = {
    {"BothHeroesOnOneButton",
     {{true, Spot::First, true, 1},
      {false, Spot::First, true, 1},
      {true, Spot::Away, true, 1},
      {false, Spot::Away, false, 1}}},
    {"OneHeroOnEachButton",
     {{true, Spot::First, true, 1},
      {false, Spot::Second, true, 1},
      {true, Spot::Away, true, 1},
      {false, Spot::Away, false, 1}}},
    {"PressedAgainAfterARelease",
     {{true, Spot::First, true, 1}, {true, Spot::Away, false, 1}, {true, Spot::Second, true, 2}}},
};

class PlatformButtonGroupTest : public ButtonGroupTest, public testing::WithParamInterface<GroupCase> {
protected:
    // The controller on b1 names both buttons and the platform, so b2 needs no settings of its
    // own. The platform covers the 4 units between its stops at speed 20, which takes 0.2 s and so
    // fits in the 0.3 s that Walk waits after a step.
    Ref<Node> stage = Build(R"(
b1:
  use: PlatformButton
  PlatformMoveButtonController:
    colorValue: "#ffb020"
    listPlatformWithPushButtonInfo: {listPushButtonPlatformMove: [b1, b2], listPlatformMove: [p]}
b2: {use: PlatformButton, at: [4, 0]}
w0: {at: [12, 0]}
w1: {at: [12, 4]}
p: {use: MovingPlatform, at: [12, 0], PlatformMoveController: {listTransMove: [w0, w1], speedMove: 20}}
)");

    // These look up nodes by name, so they must stay declared after the stage that builds them.
    Ref<PlatformMoveButtonController> group = Named<PlatformMoveButtonController>("b1");
    Ref<PlatformMoveController> platform = Named<PlatformMoveController>("p");
};

TEST_P(PlatformButtonGroupTest, SendsItsPlatformOutAtTheFirstPressAndHomeWhenTheLastButtonIsFree) {
    Walk(GetParam().steps, [&] {
        // Evaluated after every step, so the platform has to agree with its group all along and
        // not just at the end.
        EXPECT_EQ(platform->isPress, group->isPressing);
        return group->isPressing;
    });
    // The place to expect depends on how the case ends: the first two leave the group free and the
    // platform at 0, the third leaves it pressed and the platform at 4.
    EXPECT_NEAR(platform->node->Position().y, group->isPressing ? 4 : 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlatformButtonGroupTest, testing::ValuesIn(kPlatformCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlatformButtonGroupTest, TintsItsButtonsAndPlatformsInItsColour) {
    // One step is enough for the group to pass its colour on to its members and its output.
    driver.Step();
    const Color amber = *Color::Parse("#ffb020");
    EXPECT_EQ(Named("b2")->Find("cap")->Get<Sprite>()->color, amber);
    EXPECT_EQ(platform->colorDisplaySprite->color, amber);
    // Only b1 lists the group, so b2 must have been given its controller by it.
    EXPECT_EQ(Named<PushButtonPlatformMoveController>("b2")->platformMoveButtonBaseControl, group);
}

TEST_F(PlatformButtonGroupTest, ABoxLeftOnAButtonKeepsTheGroupPressed) {
    // The box presses the second button before the hero comes, so when he leaves the first one the
    // group still has a button down.
    Add("Box", {4, 0});
    driver.Wait(0.5);
    Put(true, {0, 0});
    driver.Wait(0.3);
    Put(true, {-12, 0});
    driver.Wait(0.5);
    EXPECT_TRUE(group->isPressing);
    EXPECT_NEAR(platform->node->Position().y, 4, 0.01f);
}

TEST_F(PlatformButtonGroupTest, AOneShotGroupStaysPressedWithItsCapDown) {
    // Set before the first press, so that this press is the one that holds for good.
    group->onLyClick1Time = true;
    const Node& cap = *Named("b1")->Find("cap");
    const float capUp = cap.LocalPosition().y;
    Put(true, {0, 0});
    driver.Wait(0.3);
    Put(true, {-12, 0});
    driver.Wait(0.5);
    EXPECT_TRUE(group->isPressing);
    // The cap sinks by 0.1 when pressed and must still be down after the hero has gone.
    EXPECT_NEAR(cap.LocalPosition().y, capUp - 0.1f, 0.001f);
    EXPECT_NEAR(platform->node->Position().y, 4, 0.01f);
}

// Unlike in a platform group, the second button clicks too, so a hero on each gives 2. The group's
// state still changes only at the first press and the last release.
const std::vector<GroupCase> kLaserCases = {
    {"TwoButtonsClickEachButTheLasersTurnOnlyAtTheEnds",
     {{true, Spot::First, true, 1},
      {false, Spot::Second, true, 2},
      {true, Spot::Away, true, 2},
      {false, Spot::Away, false, 2}}},
    {"ARepeatedPressTurnsThemAgain",
     {{true, Spot::First, true, 1}, {true, Spot::Away, false, 1}, {true, Spot::First, true, 2}}},
};

class LaserButtonGroupTest : public ButtonGroupTest, public testing::WithParamInterface<GroupCase> {
protected:
    Ref<Node> stage = Build(R"(
b1:
  use: LaserButton
  PushButtonOnOffLaserManager:
    colorValue: "#b36bff"
    listOnOffLaserWithPushButtonInfo: {listPushButtonForLaser: [b1, b2], listLaserItem: [e]}
b2: {use: LaserButton, at: [4, 0]}
e: {use: Laser, at: [20, 0]}
)");

    Ref<PushButtonOnOffLaserManager> group = Named<PushButtonOnOffLaserManager>("b1");
    Ref<OnOffLaserItemController> laser = Named<OnOffLaserItemController>("e");
};

TEST_P(LaserButtonGroupTest, TurnsItsLasersOverAtTheFirstPressAndBackAtTheLastRelease) {
    Walk(GetParam().steps, [&] {
        // The laser starts lit, so it has to be the opposite of the group's state after each step.
        EXPECT_EQ(laser->isLaserOn, !group->isPressing);
        return group->isPressing;
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, LaserButtonGroupTest, testing::ValuesIn(kLaserCases),
                         [](const auto& info) { return info.param.name; });

/// A button of a saw-column group, and two columns of it that grow back at different speeds.
class ColumnGroupTest : public PropStage {
protected:
    // The columns differ only in their place and in speedMoveBack, 1 against 0.1. The second
    // therefore grows back ten times as slowly, which leaves a stretch of time with one column
    // done and the other not.
    Ref<Node> stage = Build(R"(
b1:
  use: ColumnButton
  PushButtonColumnMoveManager:
    colorValue: "#2fd6b0"
    listColumnMoveWithPushButtonInfo: {listPushButtonForColumn: [b1], listColumnMoveItem: [z1/column, z2/column]}
z1: {use: SawColumn, at: [20, 4], children: {column: {ColumnMoveItemController: {minSizeMove: 2.4, speedMove: 1, speedMoveBack: 1, delayTimeNextMove: 0.1, delayTimeMoveBack: 0.2}}}}
z2: {use: SawColumn, at: [24, 4], children: {column: {ColumnMoveItemController: {minSizeMove: 2.4, speedMove: 1, speedMoveBack: 0.1, delayTimeNextMove: 0.1, delayTimeMoveBack: 0.2}}}}
)");

    Ref<PushButtonColumnMoveManager> group = Named<PushButtonColumnMoveManager>("b1");
    Ref<PushButtonColumnMoveController> button = Named<PushButtonColumnMoveController>("b1");
    Ref<ColumnMoveItemController> fast = Named("z1")->Find("column")->Get<ColumnMoveItemController>();
    Ref<ColumnMoveItemController> slow = Named("z2")->Find("column")->Get<ColumnMoveItemController>();
};

TEST_F(ColumnGroupTest, StaysDownUntilTheLastColumnHasGrownBack) {
    Put(true, {0, 0});
    driver.Wait(0.2);
    ASSERT_TRUE(group->isPressing);
    // The button's collider is off while the group is pressed, so the hero's leaving is not what
    // frees it.
    EXPECT_FALSE(button->buttonCollider->IsEnabled());
    Put(true, {-12, 0});
    ASSERT_TRUE(driver.WaitUntil([&] { return fast->isMoveDone; }, 2));
    EXPECT_TRUE(group->isPressing) << "stepping off does nothing, and the slow column is still growing";
    EXPECT_FALSE(slow->isMoveDone);
    // The group is released only when the slow column is done as well.
    ASSERT_TRUE(driver.WaitUntil([&] { return !group->isPressing; }, 3));
    EXPECT_TRUE(slow->isMoveDone);
    // The button's own flags are cleared together with the group, which makes it ready for another
    // press.
    EXPECT_FALSE(button->isPress || button->isCheck || button->isPressWithRed);
    driver.Wait(0.2);
    EXPECT_TRUE(button->buttonCollider->IsEnabled()) << "once its cap is up";
}

TEST_F(ColumnGroupTest, AHeroStillOnTheButtonWhenItComesUpStartsAnotherCycle) {
    Put(true, {0, 0});
    // The hero stays on the button all the while. Once its collider returns it finds him there, so
    // a second cycle begins without his stepping off.
    ASSERT_TRUE(driver.WaitUntil([&] { return slow->isMoveDone; }, 5));
    driver.Wait(0.3);
    EXPECT_TRUE(group->isPressing);
    // The slow column was done a moment ago; being unfinished again shows that a new cycle is
    // running.
    EXPECT_FALSE(slow->isMoveDone);
    EXPECT_EQ(CountOf("pushbutton"), 2);
}

TEST(LeverPullTest, NeedsTheHeroBesideThePivotAndRunningAtIt) {
    struct Case {
        // The hero's place relative to the pivot and his speed, both signed. He runs at the lever
        // when the two signs differ.
        float x, velocity;
        bool pulls;
    };
    // The pivot is at 0, with the default distance 0.4 and speed 0.5.
    const Case cases[] = {
        {-0.41f, 0.5f, true},   {-0.4f, 0.5f, false}, {-0.41f, 0.49f, false},
        {-0.41f, -0.5f, false}, {0.41f, -0.5f, true}, {0.4f, -0.5f, false},
        {0.41f, 0.5f, false},   {0, 3, false},        {-1, 5, true},
    };
    // The rule depends only on its two arguments and the component's defaults, so a bare node
    // serves without a scene or any steps.
    Node lever("lever");
    const Ref<LeverPlatformMoveController> pull = lever.Add<LeverPlatformMoveController>();
    for (const Case& c : cases)
        EXPECT_EQ(pull->IsPulledBy(c.x, c.velocity), c.pulls) << c.x << ", " << c.velocity;
}

/// Two levers of one platform group and its platform, with the real heroes, released, to pull them.
class LeverGroupTest : public GameTest {
protected:
    // Lets go of the axis, so that a test which ends early on a failed assertion does not leave
    // the stick held.
    ~LeverGroupTest() override { Axes::Release("Horizontal", stick); }

    // The platform group lies to the right, with levers at 0 and 6, and the laser group far to the
    // left at -20 and -16, so a run through one does not touch the other. The platform needs two
    // seconds for its 2 units, slow enough to be turned back on its way. The second lever starts
    // out with isRight set.
    Ref<Node> stage = Build(R"(
audio: {use: AudioManager}
floor: {layer: Ground, at: [0, -0.5], BoxCollider: {size: [60, 1], friction: 0.4}}
fire: {use: FireHero, at: [-3, 0.02]}
ice: {use: IceHero, at: [-12, 0.02]}
level: {GameManager: {}}
l1:
  use: PlatformLever
  PlatformMoveLeverController:
    colorValue: "#52d163"
    listPlatformWithLeverInfo: {listLeverPlatformMove: [l1, l2], listPlatformMove: [p]}
l2: {use: PlatformLever, at: [6, 0], LeverPlatformMoveController: {isRight: true}}
w0: {at: [14, 0]}
w1: {at: [14, 2]}
p: {use: MovingPlatform, at: [14, 0], PlatformMoveController: {listTransMove: [w0, w1], speedMove: 1}}
l3:
  use: LaserLever
  at: [-20, 0]
  LeverOnOffLaserManager:
    colorValue: "#b36bff"
    listOnOffLaserWithLeverInfo: {listLeverForLaser: [l3, l4], listLaserItem: [e]}
l4: {use: LaserLever, at: [-16, 0]}
e: {use: Laser, at: [-26, 0]}
)");
    Ref<PlatformMoveLeverController> group = Named<PlatformMoveLeverController>("l1");
    Ref<LeverPlatformMoveController> first = Named<LeverPlatformMoveController>("l1");
    Ref<LeverPlatformMoveController> second = Named<LeverPlatformMoveController>("l2");
    Ref<PlatformMoveController> platform = Named<PlatformMoveController>("p");
    Node& hero = *Named("fire");

    /// Lets the heroes go, as a level's intro does, with the fire hero there.
    void Release(float x) {
        driver.Step();
        FireController::Instance()->StartPlayer();
        IceController::Instance()->StartPlayer();
        // The fire hero is placed only after he has been started, and the wait lets him settle
        // before a test holds the stick.
        hero.SetPosition({x, 0.02f});
        driver.Wait(0.5);
    }
    void Hold(float value) { Axes::Hold("Horizontal", stick, value); }
    static int CountOf(std::string_view sound) {
        return static_cast<int>(std::ranges::count(Audio::Played(), sound));
    }

    Node stick{"stick"};
};

TEST_F(LeverGroupTest, AHeroRunningThroughPullsItOnceAndEveryPullTurnsThePlatform) {
    Release(-3);
    Hold(1);
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.Position().x > 3; }, 3));
    Hold(0);
    // He passes from one side of the pivot to the other, and the whole pass counts as a single
    // pull.
    EXPECT_EQ(CountOf("GatCan"), 1);
    EXPECT_TRUE(first->isRight);
    EXPECT_FALSE(first->tutorialObj->IsActive()) << "its first swing is over";
    EXPECT_TRUE(platform->isPress);
    Hold(1);
    // The second lever, at 6, belongs to the same group, so pulling it sends the platform back and
    // does not start a movement of its own.
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.Position().x > 8; }, 3));
    Hold(0);
    EXPECT_EQ(CountOf("GatCan"), 2);
    EXPECT_FALSE(platform->isPress) << "turned back halfway";
    ASSERT_TRUE(driver.WaitUntil([&] { return platform->node->Position().y < 0.001f; }, 3));
}

TEST_F(LeverGroupTest, AHeroStandingOrCreepingBesideItNeverPullsIt) {
    // At 0.6 from the pivot he is already beyond the distance of 0.4 that a pull needs, so it is
    // only his lack of speed that keeps the lever still.
    Release(-0.6f);
    Hold(0.05f);
    driver.Wait(0.3);
    Hold(0);
    EXPECT_EQ(CountOf("GatCan"), 0);
    EXPECT_FALSE(platform->isPress);
}

TEST_F(LeverGroupTest, APullOfAGroupThatSwingsThemAllIsHeardOnce) {
    group->isAllPress = true;
    Release(-3);
    Hold(1);
    // He stops at about 2, well short of the second lever at 6, so its swing can only come from
    // the group.
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.Position().x > 2; }, 3));
    Hold(0);
    EXPECT_TRUE(first->isPress);
    EXPECT_TRUE(second->isPress);
    // It began with isRight set, so the shared swing has taken it over to the other side.
    EXPECT_FALSE(second->isRight);
    EXPECT_EQ(CountOf("GatCan"), 1);
}

TEST_F(LeverGroupTest, EachPullOfEitherLaserLeverTurnsTheLaserOver) {
    const auto& laser = *Named<OnOffLaserItemController>("e");
    Release(-22);
    Hold(1);
    // Between the two levers, at -20 and -16, so only the first has been pulled when the laser is
    // checked.
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.Position().x > -19; }, 3));
    EXPECT_FALSE(laser.isLaserOn);
    EXPECT_FALSE(Named<LeverOnOffLaserController>("l4")->isPress) << "only the pulled lever swings";
    // The stick is still held from before, so the same run carries him through the second lever,
    // which lights the laser again.
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.Position().x > -15; }, 3));
    Hold(0);
    EXPECT_TRUE(laser.isLaserOn);
    EXPECT_EQ(CountOf("GatCan"), 2);
}

}  // namespace
}  // namespace ember
