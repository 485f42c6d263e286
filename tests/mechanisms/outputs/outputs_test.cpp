/*
 * Drives the things that switches set in motion: platforms, saw columns, lasers and item movers.
 * Each fixture builds its scene in a member called stage, and where another member looks up a node
 * by name it is declared after stage, because members are initialised in that order. The tests
 * start a mover by calling its component directly, then step the game and read its public fields
 * or its node. Heroes are placed on or under platforms to check that they are carried along and
 * not crushed.
 */
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "levels/pickups/prop_stage.h"
#include "mechanisms/outputs/carriers.h"
#include "mechanisms/outputs/column_move.h"
#include "mechanisms/outputs/item_move.h"
#include "mechanisms/outputs/on_off_laser.h"
#include "mechanisms/outputs/platform_move.h"

namespace ember {
namespace {

/// A leg of a platform's run: the waypoint that it heads for and how it eases there.
using Leg = std::pair<int, Ease>;

struct PlatformCase {
    std::string name;
    // Either 3 or 2; for 2 the test drops the last waypoint of the three that the stage lists.
    int waypoints;
    /// Turn the platform back after this many seconds of its run out; never if negative.
    float turnAfter;
    std::vector<Leg> legs;
};

void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.name; }

// Waypoints are 2 units apart and the speed is 4, so a leg takes about 0.5 s. After 1.5 s the
// platform rests at the far end, and after 0.2 s it is still on its first leg. Turned back there,
// it heads straight for waypoint 0, so that leg ends the run and gets the OutBack ease.
const std::vector<PlatformCase> kPlatformCases = {
    {"OutAndBackOverThree",
     3,
     1.5f,
     {{1, Ease::Linear}, {2, Ease::OutBack}, {1, Ease::Linear}, {0, Ease::OutBack}}},
    {"TurnedBackOnItsFirstLeg", 3, 0.2f, {{1, Ease::Linear}, {0, Ease::OutBack}}},
    {"TwoWaypointsEaseBothWays", 2, 1.5f, {{1, Ease::OutBack}, {0, Ease::OutBack}}},
};

class PlatformLegsTest : public PropStage, public testing::WithParamInterface<PlatformCase> {
protected:
    Ref<Node> stage = Build(R"(
w0: {at: [10, 0]}
w1: {at: [10, 2]}
w2: {at: [12, 2]}
p: {use: MovingPlatform, at: [10, 0], PlatformMoveController: {listTransMove: [w0, w1, w2], speedMove: 4, easeMove: OutBack}}
)");
    Ref<PlatformMoveController> platform = Named<PlatformMoveController>("p");

    /// Runs it out and back, noting each leg as it starts.
    std::vector<Leg> Run(float turnAfter) {
        std::vector<Leg> legs;
        // Keeps a leg only when it differs from the last one noted, so the many frames of one leg
        // leave a single entry.
        const auto note = [&] {
            const Leg leg{platform->movePosCurrentIndex, platform->currentEaseMove};
            if (legs.empty() || legs.back() != leg) legs.push_back(leg);
        };
        platform->SetMove(true);
        platform->Move();
        // Noted before the step, so that the leg chosen by Move is seen before any time passes.
        for (float t = 0; t < turnAfter; t += 1 / 60.0f) note(), driver.Step();
        platform->SetMoveOpposite();
        platform->Move();
        // Two seconds, ample for the two legs home.
        for (int frame = 0; frame < 120; ++frame) note(), driver.Step();
        return legs;
    }
};

TEST_P(PlatformLegsTest, EasesOnlyTheLegThatEndsItsRun) {
    const PlatformCase& c = GetParam();
    // Must happen before Run starts the platform, because the number of waypoints decides which
    // leg is the last.
    if (c.waypoints == 2) platform->listTransMove.pop_back();
    EXPECT_EQ(Run(c.turnAfter), c.legs);
    EXPECT_THAT(platform->node->Position(), IsAt(10, 0, 0.001f)) << "home again";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlatformLegsTest, testing::ValuesIn(kPlatformCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlatformLegsTest, ShapesItselfFromItsWaypointsAsItLoads) {
    driver.Step();
    EXPECT_THAT(Named("w0")->Position(), IsAt(10, 0));
    // One rope point for each waypoint.
    EXPECT_EQ(platform->ropeLinerender->points.size(), 3u);
    EXPECT_FALSE(platform->effector->IsEnabled()) << "solid all round unless the level says";
    // With no waypoints at all the rope still gets two points, both at the origin.
    EXPECT_EQ(RopePoints({}), (std::vector<Vec2>{{}, {}}));
}

TEST(PlatformDirectionTest, TurnsThePlatformAndLetsTheCarrierTakeHeroesOnlyWhenFlat) {
    struct Case {
        PlatformDirection direction;
        float rotation;
        bool carries;
    };
    for (const Case& c :
         {Case{PlatformDirection::STRAIGHT, 0, true}, Case{PlatformDirection::ANGLE90, 90, false},
          Case{PlatformDirection::ANGLE270, 270, false}}) {
        Node platform("platform");
        const Ref<SetParent> carrier = platform.Add<SetParent>();
        const Ref<PlatformMoveController> move = platform.Add<PlatformMoveController>();
        // Linked by hand, since no scene text is loaded here. SetupDirection is then called
        // directly, with no game step needed.
        move->setParent = carrier;
        move->platformDirection = c.direction;
        move->SetupDirection();
        EXPECT_EQ(platform.LocalRotation(), c.rotation);
        EXPECT_EQ(carrier->isCanCheckCollision, c.carries);
    }
}

/// A hero riding a lift, with the real controls.
class CarrierTest : public PropStage {
protected:
    Ref<Node> stage = Build(R"(
w0: {at: [0, 0]}
w1: {at: [0, 3]}
p: {use: MovingPlatform, at: [0, 0], PlatformMoveController: {listTransMove: [w0, w1], speedMove: 3}}
)");
    Ref<PlatformMoveController> platform = Named<PlatformMoveController>("p");
};

TEST_F(CarrierTest, TakesAHeroAlongAndKeepsHimIfHeIsSwitchedOffThere) {
    Put(true, {0, 0.05f});
    // Gives him time to settle on the platform before it leaves.
    driver.Wait(0.3);
    platform->SetMove(true);
    platform->Move();
    // The lift needs 1 s for 3 units at speed 3, so it has arrived by now.
    driver.Wait(1.5);
    EXPECT_NEAR(Hero(true).Position().y, 3, 0.05f);
    EXPECT_EQ(Hero(true).Parent(), platform->node);
    // Switching a hero off while he rides must not detach him, or he would be left behind when the
    // platform moves on.
    Hero(true).SetActive(false);
    driver.Wait(0.1);
    Hero(true).SetActive(true);
    EXPECT_EQ(Hero(true).Parent(), platform->node);
}

/// A saw column of the default lengths, linked to no group.
class ColumnTest : public PropStage {
protected:
    Ref<Node> stage = Build(R"(
z: {use: SawColumn, at: [10, 4], children: {column: {ColumnMoveItemController: {minSizeMove: 2.4, speedMove: 1, speedMoveBack: 1, delayTimeNextMove: 0.2, delayTimeMoveBack: 0.3}}}}
)");
    Node& node = *Named("z")->Find("column");
    Ref<ColumnMoveItemController> column = node.Get<ColumnMoveItemController>();
    float Height() const { return column->columnSpriteRender->node->Size().y; }
};

TEST_F(ColumnTest, DrawsItsSawUpATenthWaitsAndLetsItDownAgain) {
    driver.Step();
    EXPECT_NEAR(Height(), 2.5f, 0.001f);
    // The saw hangs from the column's lower end, 0.4 above it: at a length of 2.5 that is -2.1.
    EXPECT_THAT(column->sawTrans->LocalPosition(), IsAt(0, 0.4f - 2.5f));
    column->MoveWithPress();
    float shortest = Height();
    // These 0.5 s take in the 0.2 s wait and the 0.1 s draw from 2.5 to 2.4. The 0.3 s wait at the
    // top is still running, so the move is not done yet.
    for (int frame = 0; frame < 30; ++frame) driver.Step(), shortest = std::min(shortest, Height());
    EXPECT_NEAR(shortest, 2.4f, 0.001f);
    EXPECT_FALSE(column->isMoveDone);
    ASSERT_TRUE(driver.WaitUntil([&] { return column->isMoveDone; }, 1));
    EXPECT_NEAR(Height(), 2.5f, 0.001f);
    const auto& blade = *node.Get<BoxCollider>();
    EXPECT_NEAR(blade.Size().y, 2.5f, 0.001f);
    // The collider reaches from the top of the column down to its full length, so its centre is at
    // half of that, below zero.
    EXPECT_NEAR(blade.Offset().y, -1.25f, 0.001f);
}

TEST_F(ColumnTest, StandsStillWhileTheGameIsPaused) {
    column->MoveWithPress();
    // Drawing up runs from 0.2 s to 0.3 s, so the pause falls in the middle of it, at a height of
    // about 2.45. The 0.05 s after the pause then has to shorten the column further.
    driver.Wait(0.25);
    const float height = Height();
    Time::SetScale(0);
    driver.Wait(0.5);
    EXPECT_EQ(Height(), height);
    Time::SetScale(1);
    driver.Wait(0.05);
    EXPECT_LT(Height(), height);
}

class LaserTest : public PropStage {
protected:
    Ref<Node> stage = Build("e: {use: Laser, at: [10, 0], OnOffLaserItemController: {speedFade: 2}}");
    Ref<OnOffLaserItemController> laser = Named<OnOffLaserItemController>("e");
};

TEST_F(LaserTest, ItsHarmGoesAtOnceWhileItsGlowFades) {
    driver.Step();
    EXPECT_TRUE(laser->myCollider->IsEnabled());
    laser->LaserStatus();
    EXPECT_FALSE(laser->myCollider->IsEnabled());
    driver.Wait(0.2);
    // At a fade of 2 a second, 0.2 s takes 0.4 off the full alpha of 1. By 0.7 s the fade is over
    // and alpha has stopped at exactly 0.
    EXPECT_NEAR(laser->mainLaserSpriteRender->color.a, 0.6f, 0.05f);
    driver.Wait(0.5);
    EXPECT_EQ(laser->mainLaserSpriteRender->color.a, 0);
    laser->LaserStatus();
    EXPECT_TRUE(laser->myCollider->IsEnabled());
}

TEST_F(LaserTest, OneThatStartsOffHarmsNobody) {
    const Ref<Node> off = Build("off: {use: Laser, at: [14, 0], with: {on: false}}");
    driver.Step();
    const auto& dark = *off->Get<OnOffLaserItemController>();
    // Already dark after one step, so a laser that starts off does not fade out from full glow
    // first.
    EXPECT_EQ(dark.mainLaserSpriteRender->color.a, 0);
    EXPECT_FALSE(dark.myCollider->IsEnabled());
}

/// A platform coming down on the fire hero, and one lifting the ice hero towards a roof too low for him.
class SqueezeTest : public PropStage {
protected:
    Ref<Node> stage = Build(R"(
w0: {at: [0, 3]}
w1: {at: [0, 0.3]}
down: {use: MovingPlatform, at: [0, 3], PlatformMoveController: {listTransMove: [w0, w1], speedMove: 3}}
w2: {at: [6, 0]}
w3: {at: [6, 3]}
up: {use: MovingPlatform, at: [6, 0], PlatformMoveController: {listTransMove: [w2, w3], speedMove: 3}}
roof: {layer: Ground, at: [6, 4.5], BoxCollider: {size: [4, 1]}}
)");
    PlatformMoveController& down = *Named<PlatformMoveController>("down");
    PlatformMoveController& up = *Named<PlatformMoveController>("up");
};

TEST_F(SqueezeTest, APlatformWaitsRatherThanPressAHeroIntoTheRock) {
    Put(true, {0, 0});
    Put(false, {6, 0.05f});
    driver.Wait(0.3);
    for (PlatformMoveController* platform : {&down, &up}) platform->SetMove(true), platform->Move();
    // Both start at values that the heroes pass in the first frames, so the extremes come from the
    // run itself.
    float lowestFeet = 1;
    float highestHead = 0;
    // Unhindered, the platforms would arrive in 0.9 s and 1 s, so after 2 s they are where the
    // heroes stopped them. At its upper waypoint of 3 the lift would put the ice hero's head at
    // 4.2, inside the roof.
    for (int frame = 0; frame < 120; ++frame) {
        driver.Step();
        lowestFeet = std::min(lowestFeet, Hero(true).Position().y);
        highestHead = std::max(highestHead, Hero(false).Position().y + 1.2f);
    }
    EXPECT_GT(lowestFeet, -0.04f) << "at most a step's bite into the floor";
    EXPECT_LT(highestHead, 4.02f) << "the roof's underside is at 4";
    // The fire hero's head is at 1.2, and the platform has to stop above it.
    EXPECT_GT(down.node->Position().y, 1.45f);
    Put(true, {-5, 0});
    // No new call to Move: the platform finishes its old run by itself.
    driver.Wait(1.5);
    EXPECT_NEAR(down.node->Position().y, 0.3f, 0.001f) << "on its way again once he is clear";
}

class ItemMoveTest : public PropStage {
protected:
    Ref<Node> stage = Build(R"(
w0: {at: [0, 5]}
w1: {at: [2, 5]}
w2: {at: [4, 5]}
item: {at: [9, 9]}
mover: {ItemMoveController: {itemMoveTrans: item, listTransMove: [w0, w1, w2], moveSpeed: 20}}
)");
};

TEST_F(ItemMoveTest, ShuttlesOverAllItsWaypointsForEver) {
    const auto& mover = *Named<ItemMoveController>("mover");
    driver.Step();
    // Starts with the waypoint the item is heading for after the first step, which is 1 and not 0.
    std::vector<int> visits{mover.currentIndexMove};
    // A leg of 2 units at speed 20 lasts about 6 frames, so looking once a frame misses no change
    // of index, and 100 frames are enough for the seven entries. The frame limit ends the loop if
    // the item stops.
    for (int frame = 0; frame < 100 && visits.size() < 7; ++frame) {
        if (mover.currentIndexMove != visits.back()) visits.push_back(mover.currentIndexMove);
        driver.Step();
    }
    EXPECT_EQ(visits, (std::vector<int>{1, 2, 1, 0, 1, 2, 1}));
}

}  // namespace
}  // namespace ember
