/*
 * Checks movers that travel between two points and a spinner that turns in place or on its way.
 * Each is built from a short scene, and the waits end just after an expected turn, so that
 * position, facing and animator state show which leg it is on.
 */
#include "levels/foes/movers.h"

#include "engine/animation/animator.h"
#include "frame/events.h"
#include "levels/foes/foe_stage.h"

namespace ember {
namespace {

struct MoverTest : FoeStage {
    Ref<Node> Add(const std::string& yaml) {
        const Ref<Node> mover = Build(yaml);
        driver.Step();
        return mover;
    }
};

TEST_F(MoverTest, ACrawlerTurnsAtEachEndAndItsPointsStayWhereTheyWere) {
    const Ref<Node> crawler = Add("crawler: {use: Crawler, with: {speed: 2}}");
    // At speed 2 he needs 1.5 seconds to reach -3, and the last 0.05 brings him back to -2.9.
    // Another 1.5 seconds take him 3 units on, to 0.1. If the points moved along with him, he
    // would never get nearer to them and never turn.
    driver.Wait(1.55);
    EXPECT_THAT(crawler->Position(), IsAt(-2.9f, 0, 0.1f)) << "just back from his first end, -3";
    EXPECT_EQ(crawler->LocalScale(), Vec2(-1, 1));
    EXPECT_FALSE(crawler->Get<enemeMove>()->faceRight);
    driver.Wait(1.5);
    EXPECT_THAT(crawler->Position(), IsAt(0.1f, 0, 0.1f)) << "on his way to the other end";
    driver.Wait(1.5);
    EXPECT_EQ(crawler->LocalScale(), Vec2(1, 1));
}

TEST_F(MoverTest, ASpiderDropsWithItsLegsStillAndClimbsBackBusy) {
    const Ref<Node> spider = Add("spider: {use: Spider, at: [0, 4]}");
    const Ref<Animator> legs = spider->Get<Animator>();
    // One second takes it from 4 up to 5 and 0.1 more down to 4.9. After 4 further seconds it has
    // touched 1 and climbed to 1.1.
    driver.Wait(1.1);
    EXPECT_THAT(spider->Position(), IsAt(0, 4.9f, 0.03f)) << "on its way down from the top, 5";
    EXPECT_FALSE(legs->IsEnabled());
    EXPECT_EQ(spider->LocalScale(), Vec2(1, -1));
    driver.Wait(4);
    EXPECT_THAT(spider->Position(), IsAt(0, 1.1f, 0.03f)) << "on its way up from the bottom, 1";
    EXPECT_TRUE(legs->IsEnabled());
    EXPECT_EQ(spider->LocalScale(), Vec2(1, 1));
}

TEST_F(MoverTest, ASpinnerTurnsByFramesAndStandsStillWhilePaused) {
    const Ref<Node> wheel = Add("spinner: {use: Spinner, with: {z: 3}}")->Find("look");
    const float from = wheel->LocalRotation();
    // Ten frames at 3 degrees each make 30, however long a frame lasts.
    driver.Step(10);
    EXPECT_FLOAT_EQ(wheel->LocalRotation() - from, 30);
    PostEvent(nullptr, EventID::PauseGame);
    // The pause is both the event and a time scale of 0; the same two are undone at the end of the
    // test.
    Time::SetScale(0);
    driver.Step(10);
    EXPECT_FLOAT_EQ(wheel->LocalRotation() - from, 30);
    PostEvent(nullptr, EventID::ContinueGame);
    Time::SetScale(1);
}

// Its children named `pos1` and `pos2` are its points without a link.
TEST_F(MoverTest, AShuttleJumpsToItsSecondPointWhenAHeroComesBack) {
    const Ref<Node> shuttle = Add(R"(
shuttle:
  use: Spinner
  children: {pos1: {at: [-2, 0]}, pos2: {at: [2, 1]}}
)");
    const float from = shuttle->Find("look")->LocalRotation();
    // It sets out from the origin for `pos1` at -2, so one second at a unit a second leaves it at
    // -1.
    driver.Wait(1);
    EXPECT_THAT(shuttle->Position(), IsAt(-1, 0, 0.05f));
    EXPECT_NE(shuttle->Find("look")->LocalRotation(), from) << "its wheel turns on the way";
    PostEvent(nullptr, EventID::RevivePlayer);
    // No frame runs between the event and this check, so the jump has to happen within the event's
    // handler.
    EXPECT_THAT(shuttle->Position(), IsAt(2, 1));
    driver.Wait(0.5);
    EXPECT_LT(shuttle->Position().x, 2) << "still heading for its first point";
}

}  // namespace
}  // namespace ember
