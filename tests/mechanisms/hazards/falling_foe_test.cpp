/*
 * Lures a hanging foe down with a tagged walker, then checks its speed and what ends its fall. The
 * walker is under the foe for just 0.05 seconds and is moved away again, so the rest of the fall
 * must go on without him and cannot end on him.
 */
#include "mechanisms/hazards/falling_foe.h"

#include "support/game_test.h"

namespace ember {
namespace {

/// A foe from the real template hanging over a floor, and things to move under it.
class FallingFoeTest : public GameTest {
protected:
    FallingFoeTest() {
        Build(R"(
audio: {use: AudioManager}
floor: {layer: Ground, at: [0, -0.5], BoxCollider: {size: [20, 1]}}
trap: {use: FallingFoe, with: {reach: 4}, at: [0, 3]}
walker: {tag: Player, at: [-3, 0.6], Body: {type: Kinematic}, BoxCollider: {size: [0.6, 1.2]}}
kinds: {use: LevelKinds}
coin: {use: Coin, at: [3, 0.5]}
)");
        foe = Named("trap")->Find("foe");
    }

    Ref<Node> foe;
};

TEST_F(FallingFoeTest, DropsAtTwoUnitsASecondOnceAHeroIsUnderIt) {
    const float hanging = foe->Position().y;
    driver.Wait(0.5);
    EXPECT_EQ(foe->Position().y, hanging);
    Named("walker")->SetPosition({0.5f, 0.6f});
    driver.Wait(0.05);
    Named("walker")->SetPosition({-3, 0.6f});
    const float falling = foe->Position().y;
    EXPECT_LT(falling, hanging);
    driver.Wait(0.5);
    // Two units a second for half a second make one unit.
    EXPECT_NEAR(foe->Position().y, falling - 1, 0.01f);
}

TEST_F(FallingFoeTest, ACoinInItsWayLeavesItButTheGroundEndsIt) {
    Named("walker")->SetPosition({0.5f, 0.6f});
    driver.Wait(0.05);
    Named("walker")->SetPosition({-3, 0.6f});
    driver.Wait(0.3);
    Named("coin")->SetPosition(foe->Position());
    driver.Wait(0.3);
    // A Ref tests false once its node is destroyed, so this shows that the foe outlived the coin.
    ASSERT_TRUE(foe);
    const Ref<Node> trap = Named("trap");
    ASSERT_TRUE(driver.WaitUntil([&] { return foe->Position().y < 0.45f; }, 3));
    // The trap must outlast the landing by 0.15 seconds and be gone by 0.25, so its removal is
    // delayed, not immediate.
    driver.Wait(0.15);
    EXPECT_TRUE(trap);
    driver.Wait(0.1);
    EXPECT_FALSE(trap);
}

}  // namespace
}  // namespace ember
