/*
 * Builds saws from scene text, runs the game clock forward and compares measured positions and
 * rotations with values worked out by hand. One kind of saw shuttles between two ends and another
 * loops through waypoints. Other tests check that incomplete settings fail to load with a telling
 * message, and that the moving parts of several templates keep their exact pose while the time
 * scale is zero. That scale is set through a static call, so the paused test puts it back to 1
 * when it ends.
 */
#include "mechanisms/hazards/saws.h"

#include "support/game_test.h"

namespace ember {
namespace {

using TravellingSawTest = GameTest;

struct SawPose {
    double time;
    float along;
    float rotation;
};

// A stretch of the run in which speed and turn are both steady. Times are in seconds from when the
// saw was built, and they stay clear of the bounces, so that one average describes the whole leg.
struct SawLeg {
    double from;
    double to;
    float speed;
    float turn;
};

TEST_F(TravellingSawTest, RunsBetweenItsEndsAndTurnsTheOtherWayOnlyAfterTheNearOne) {
    // Out from the middle at 2 a second to the far end, back to the near one, and out again; clockwise at 90
    // degrees a second until it bounces off the near end, and anticlockwise from there.
    const SawLeg legs[] = {{0.1, 0.4, 2, -90}, {0.7, 1.3, -2, -90}, {1.7, 2.2, 2, 90}};
    // The ends lie 1 unit either side of the middle on both axes, so the same legs hold for either
    // value of moveY. At speed 2 the bounces come at 0.5 s, 1.5 s and 2.5 s.
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "level");
        const Ref<Node> saw = Build(fmt::format(R"(
track:
  at: [3, 3]
  Saw: {{speedMove: 2, speedRotate: 90, moveY: {}}}
  children: {{pos1: {{at: [-1, -1]}}, pos2: {{at: [1, 1]}}, saw: {{Body: {{type: Kinematic}}}}}}
)",
                                                upright));
        const Node& blade = *saw->Find("saw");
        const auto along = [&] { return upright ? blade.Position().y : blade.Position().x; };
        // The clock has already run on by the second pass, so the legs are counted from here and
        // not from zero.
        const double start = Time::Now();
        for (const SawLeg& leg : legs) {
            driver.Wait(start + leg.from - Time::Now());
            const float place = along(), rotation = blade.LocalRotation();
            driver.Wait(leg.to - leg.from);
            const auto seconds = static_cast<float>(leg.to - leg.from);
            EXPECT_NEAR((along() - place) / seconds, leg.speed, 0.1f) << leg.from;
            EXPECT_NEAR((blade.LocalRotation() - rotation) / seconds, leg.turn, 5) << leg.from;
        }
        float least = along(), most = along();
        // A round trip is 4 units and takes 2 s, so 300 frames, or 5 s, reach both ends more than
        // once.
        for (int frame = 0; frame < 300; ++frame, driver.Step()) {
            least = std::min(least, along());
            most = std::max(most, along());
        }
        EXPECT_NEAR(least, 2, 0.1f);
        EXPECT_NEAR(most, 4, 0.1f);
        EXPECT_EQ(upright ? blade.Position().x : blade.Position().y, 3);
        saw->Destroy();
    }
}

TEST_F(TravellingSawTest, LoopsThroughItsWaypointsFromTheOneItStartsAt) {
    const Ref<Node> saw = Build(R"(
loop:
  SawMoveItemController: {speedMove: 2, speedRotate: 100, directionRotate: -1, timeStartDelayMove: 0.5,
                          indexTransformMove: 1, sawTransform: saw}
  children:
    listPosMove: {children: {a: {at: [0, 0]}, b: {at: [2, 0]}, c: {at: [2, 2]}}}
    saw: {}
)");
    const Ref<Node> blade = saw->Find("saw");
    // The saw starts at b and waits 0.5 s, but turns from the first moment: -40 degrees by 0.4 s.
    // At 1 s it has gone 1 unit towards c. At 3 s it has gone 5 units: 2 to c, 2.83 straight back
    // to a, and 0.17 towards b.
    const SawPose poses[] = {{0.4, 0, -40}, {1, 1, -100}, {3, 0.17f, -300}};
    const Vec2 places[] = {{2, 0}, {2, 1}, {0.17f, 0}};
    for (size_t i = 0; i < std::size(poses); ++i) {
        driver.Wait(poses[i].time - Time::Now());
        EXPECT_THAT(blade->Position(), IsAt(places[i].x, places[i].y, 0.05f)) << poses[i].time;
        EXPECT_NEAR(blade->LocalRotation(), poses[i].rotation, 2) << poses[i].time;
    }
}

TEST_F(TravellingSawTest, ABareSawIsRefused) {
    EXPECT_THAT(LoadError("saw: {Saw: {}}"), testing::HasSubstr("needs its two ends"));
    EXPECT_THAT(LoadError("saw: {SawMoveItemController: {}}"), testing::HasSubstr("needs its sawTransform"));
    EXPECT_THAT(LoadError("saw: {SawAttack: {spritesSawRedBlood: [hazards/saw]}}"),
                testing::HasSubstr("two pictures"));
}

/// What moves by a step of each frame or physics step, in the real templates.
TEST_F(TravellingSawTest, EveryMoverStandsStillWhileTheGameIsPaused) {
    Build(R"(
audio: {use: AudioManager}
twoPoint: {use: Saw}
loop: {use: LoopSaw}
cross: {use: SpinningCross}
camera: {use: SecurityCamera}
column: {use: SpikeColumn, with: {start: 0}}
)");
    // The name of a built template and the child in it that moves. The cross is listed twice
    // because its arms turn while its platforms are carried round.
    const std::pair<const char*, const char*> movers[] = {{"twoPoint", "saw"}, {"loop", "saw"},
                                                          {"cross", "cross"},  {"cross", "platform0"},
                                                          {"camera", "head"},  {"column", "spike"}};
    const auto pose = [](const auto& mover) { return Named(mover.first)->Find(mover.second)->ToWorld(); };
    // Lets the movers get under way first, so that standing still afterwards is the work of the
    // pause.
    driver.Wait(1.2);
    Time::SetScale(0);
    // This step already runs at scale zero, so the poses noted below are compared only with later
    // paused ones.
    driver.Step();
    std::vector<Transform> poses;
    for (const auto& mover : movers) poses.push_back(pose(mover));
    driver.Wait(2);
    for (size_t i = 0; i < std::size(movers); ++i) {
        // Compared exactly, since even a tiny drift in each step would mean that a mover ignores
        // the time scale.
        EXPECT_EQ(pose(movers[i]).origin, poses[i].origin) << movers[i].first;
        EXPECT_EQ(pose(movers[i]).Rotation(), poses[i].Rotation()) << movers[i].first;
    }
    Time::SetScale(1);
}

}  // namespace
}  // namespace ember
