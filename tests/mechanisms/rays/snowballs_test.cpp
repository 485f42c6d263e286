#include "mechanisms/rays/snowballs.h"
#include "mechanisms/mechanism_yard.h"

namespace ember {
namespace {

/// A snowman at the middle of the floor, throwing to the right.
struct ThrowerTest : MechanismYard {
    ThrowerTest() {
        Build("thrower: {use: SnowThrower, at: [0, 0], with: {speed: 5}}");
        driver.Step();
    }
    static nemTuyet& Thrower() { return *Named<nemTuyet>("thrower"); }
    /// The balls that fly.
    static std::vector<Ref<snowBall>> Flying() {
        std::vector<Ref<snowBall>> balls;
        for (const Ref<Node>& node : World::Roots()) {
            if (const Ref<snowBall> ball = node->Get<snowBall>(); ball && ball->IsEnabled())
                balls.push_back(ball);
        }
        return balls;
    }
};

TEST_F(ThrowerTest, ThrowsTheBallThatItHoldsFromTheStart) {
    const Ref<Node> first = Thrower().snowObj;
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->Get<snowBall>()->IsEnabled());
    ASSERT_TRUE(driver.WaitUntil([] { return !Flying().empty(); }, 2.5));
    EXPECT_EQ(Flying().front()->node, first);
}

TEST_F(ThrowerTest, RestsFiveSecondsAndThenTakesAnotherBall) {
    ASSERT_TRUE(driver.WaitUntil([] { return !Flying().empty(); }, 2.5));
    const Ref<Node> thrown = Thrower().snowObj;
    driver.Wait(4.9);
    EXPECT_EQ(Thrower().snowObj, thrown);
    driver.Wait(0.2);
    EXPECT_NE(Thrower().snowObj, thrown);
    EXPECT_TRUE(Thrower().snowObj->IsWithin(*Thrower().node));
}

TEST_F(ThrowerTest, ItsBallFliesAlongXThroughGroundAndBurstsOnAnythingElse) {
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
    EXPECT_TRUE(ball);
    ASSERT_TRUE(driver.WaitUntil([] { return FireController::Instance()->isDead; }, 2));
    EXPECT_FALSE(ball);
}

TEST_F(ThrowerTest, ItsBallSparesTheIceHero) {
    Put(false, {6, 0});
    ASSERT_TRUE(driver.WaitUntil([] { return !Flying().empty(); }, 2.5));
    driver.Wait(2);
    EXPECT_FALSE(IceController::Instance()->isDead);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace ember
