/*
 * Follows snowballs from the thrower's hand to whatever ends their flight. A test waits for Flying
 * to find a ball, keeps a reference to its node, and later asks whether that reference still
 * holds, since it turns false once the node is destroyed. Most tests use a single thrower of speed
 * 5 on a plain floor, with walls or heroes put in the way. The last fixture loads a whole level
 * through the playtest script and watches a ball pass its rock.
 */
#include "mechanisms/rays/snowballs.h"

#include <sstream>

#include "mechanisms/mechanism_yard.h"
#include "playtest/script.h"

namespace ember {
namespace {

/// A snowman at the middle of the floor, throwing to the right.
/// The balls that fly.
std::vector<Ref<snowBall>> Flying() {
    std::vector<Ref<snowBall>> balls;
    for (const Ref<Node>& node : World::Roots()) {
        // A ball still in the hand hangs under the thrower with its component disabled, so it is
        // neither a root nor enabled and is left out.
        if (const Ref<snowBall> ball = node->Get<snowBall>(); ball && ball->IsEnabled())
            balls.push_back(ball);
    }
    return balls;
}

struct ThrowerTest : MechanismYard {
    ThrowerTest() {
        Build("thrower: {use: SnowThrower, at: [0, 0], with: {speed: 5}}");
        driver.Step();
    }
    static nemTuyet& Thrower() { return *Named<nemTuyet>("thrower"); }
};

TEST_F(ThrowerTest, ThrowsTheBallThatItHoldsFromTheStart) {
    const Ref<Node> first = Thrower().snowObj;
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->Get<snowBall>()->IsEnabled());
    ASSERT_TRUE(driver.WaitUntil([] { return !Flying().empty(); }, 2.5));
    // The ball that flies is the very node that was held, not a copy made for the throw.
    EXPECT_EQ(Flying().front()->node, first);
}

TEST_F(ThrowerTest, RestsFiveSecondsAndThenTakesAnotherBall) {
    ASSERT_TRUE(driver.WaitUntil([] { return !Flying().empty(); }, 2.5));
    const Ref<Node> thrown = Thrower().snowObj;
    // The checks at 4.9 and 5.1 seconds close in on the rest of five seconds; the new ball is then
    // held under the thrower again.
    driver.Wait(4.9);
    EXPECT_EQ(Thrower().snowObj, thrown);
    driver.Wait(0.2);
    EXPECT_NE(Thrower().snowObj, thrown);
    EXPECT_TRUE(Thrower().snowObj->IsWithin(*Thrower().node));
}

TEST_F(ThrowerTest, ItsBallFliesAlongXThroughGroundAndBurstsOnAnythingElse) {
    // Both blocks are on the Ground layer, but only the slab has the Ground tag, and it is the tag
    // that lets a ball through. At speed 5 the ball is past the slab after one second and has met
    // the wall before the next is over.
    Build(R"(
slab: {tag: Ground, layer: Ground, at: [4, 0.9], BoxCollider: {size: [1, 3]}}
wall: {layer: Ground, at: [9, 0.9], BoxCollider: {size: [1, 3]}}
)");
    ASSERT_TRUE(driver.WaitUntil([] { return !Flying().empty(); }, 2.5));
    const Ref<Node> ball = Flying().front()->node;
    const float height = ball->Position().y;
    const float x = ball->Position().x;
    driver.Wait(1);
    EXPECT_NEAR(ball->Position().x, x + 5, 0.1f);
    EXPECT_FLOAT_EQ(ball->Position().y, height);
    driver.Wait(1);
    EXPECT_FALSE(ball);
    EXPECT_TRUE(Named("SnowPuff"));
}

TEST_F(ThrowerTest, ItsBallDownsTheFireHeroButPassesHisReach) {
    Put(true, {6, 0});
    ASSERT_TRUE(driver.WaitUntil([] { return !Flying().empty(); }, 2.5));
    const Ref<Node> ball = Flying().front()->node;
    driver.Wait(0.4);
    // After 0.4 s the ball has flown 2 units and must still be whole, with the hero waiting at x
    // 6.
    EXPECT_TRUE(ball);
    ASSERT_TRUE(driver.WaitUntil([] { return FireController::Instance()->isDead; }, 2));
    EXPECT_FALSE(ball);
}

TEST_F(ThrowerTest, ItsBallSparesTheIceHero) {
    Put(false, {6, 0});
    ASSERT_TRUE(driver.WaitUntil([] { return !Flying().empty(); }, 2.5));
    driver.Wait(2);
    EXPECT_FALSE(IceController::Instance()->isDead);
    // The ball is used up although the hero lives, and the thrower's rest of five seconds means
    // that no second one is in the air yet.
    EXPECT_TRUE(Flying().empty());
}

// His body reaches to 0.5, and the ball leaves the hand at 0.62.
TEST_F(ThrowerTest, TheIceHeroTakesTheBallWhereHeStandsBetweenTheThrowerAndHisHand) {
    Put(false, {0.2f, 0});
    // The fire hero stands in the line of flight to reveal a ball that gets past the ice hero,
    // since it would down him.
    Put(true, {6, 0});
    const Ref<Node> ball = Thrower().snowObj;
    ASSERT_TRUE(driver.WaitUntil([&] { return !ball; }, 2.5));
    EXPECT_TRUE(Named("SnowPuff"));
    driver.Wait(2);
    EXPECT_FALSE(FireController::Instance()->isDead);
    EXPECT_FALSE(IceController::Instance()->isDead);
}

TEST_F(ThrowerTest, ItsBallIsGoneOnceItHasFlownFartherThanAnyLevelReaches) {
    // The fixture's own thrower is removed so that the first ball found is the fast one.
    Named("thrower")->Destroy();
    Build("fast: {use: SnowThrower, at: [0, 40], with: {speed: 100}}");
    ASSERT_TRUE(driver.WaitUntil([] { return !Flying().empty(); }, 2.5));
    const Ref<Node> ball = Flying().front()->node;
    // A speed of 100 covers kEndless in kEndless / 100 seconds. The ball is looked at half a
    // second before that moment and half a second after it.
    driver.Wait(Physics::kEndless / 100 - 0.5f);
    EXPECT_TRUE(ball);
    driver.Wait(1);
    EXPECT_FALSE(ball);
}

/// Level 13, whose snowman throws to the left along the floor, past a knee of rock between x 24 and 25. The
/// letter on the floor before it, which would take the balls, is taken away.
struct ThrowerInLevelTest : GameTest {
    ThrowerInLevelTest() {
        // The player and the output stream are members, so they already exist when the
        // constructor's body hands them to the runner.
        playtest::ScriptRunner(driver, player, printed).Run("level 13");
        Named("@2")->Destroy();
    }
    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_F(ThrowerInLevelTest, ItsBallsFlyThroughTheLevelsRock) {
    // Makes sure that there is rock at this point; without it the ball's passage would prove
    // nothing.
    ASSERT_TRUE(Physics::FindAt({24.5f, 5.5f}));
    ASSERT_TRUE(driver.WaitUntil([] { return !Flying().empty(); }, 10));
    const Ref<Node> ball = Flying().front()->node;
    ASSERT_GT(ball->Position().x, 25);
    ASSERT_LT(ball->Position().y, 6);
    // The wait ends on either outcome, the ball lost or the ball past the rock, and the check
    // after it tells which one it was.
    EXPECT_TRUE(driver.WaitUntil([&] { return !ball || ball->Position().x < 23; }, 5));
    EXPECT_TRUE(ball);
}

}  // namespace
}  // namespace ember
