/*
 * Places one gold row on the shared stage and breaks it in two ways: by the plain touch of a
 * hero's attack trigger, and by a slide begun beyond either end. Each pop is read from both sides,
 * as one active member fewer and one active coin more among the pool's copies.
 */
#include "levels/foes/enemy_gold.h"

#include "engine/physics/collider.h"
#include "levels/flow/game_manager.h"
#include "levels/foes/foe_stage.h"

namespace ember {
namespace {

/// A row of eight from x 0 to 7, which a slide crosses from -1.2 to 8.2.
struct GoldRowTest : FoeStage {
    GoldRowTest() {
        Build("row: {use: GoldRow}");
        driver.Step();
    }
    static int Standing() {
        int standing = 0;
        for (const Ref<Node>& member : Named("row")->Find("members")->Children())
            standing += member->IsActive();
        return standing;
    }
};

TEST_F(GoldRowTest, AHerosReachPopsTheMembersItTouchesEvenWithoutAnAttack) {
    // He is placed directly, without Stand, so nothing marks him as grounded. From -0.9 his reach
    // ends at 0.6, past the member at 0 but short of the one at 1.
    Hero(true).SetPosition({-0.9f, 0});
    driver.Step(2);
    EXPECT_FALSE(Reach(true)->isAttacking) << "in the air";
    EXPECT_EQ(Standing(), 7) << "his reach spans 1.5 either side";
    EXPECT_EQ(ActiveCopies("CoinEnemyGold").size(), 1u);
    EXPECT_THAT(ActiveCopies("CoinEnemyGold")[0]->Position(), IsAt(0, 0.65f));
}

struct Slide {
    float from, to;
};

void PrintTo(const Slide& slide, std::ostream* out) { *out << "from " << slide.from; }

struct GoldSlideTest : GoldRowTest, testing::WithParamInterface<Slide> {};

TEST_P(GoldSlideTest, ASlideTakesTheHeroToTheFarEndAndPopsEveryMemberIntoCoins) {
    Stand(false, GetParam().from);
    ASSERT_TRUE(Reach(false)->isAttacking);
    EXPECT_FALSE(Named<BoxCollider>("row")->IsEnabled()) << "a row is slid once";
    driver.Wait(0.4);
    // From -1.6 to 8.2 the halfway point is 3.3, and from 8.6 to -1.2 it is 3.7.
    EXPECT_NEAR(Hero(false).Position().x, (GetParam().from + GetParam().to) / 2, 0.6f) << "at an even pace";
    driver.Wait(0.45);
    EXPECT_THAT(Hero(false).Position(), IsAt(GetParam().to, 0, 0.02f));
    EXPECT_EQ(Standing(), 0);
    EXPECT_EQ(ActiveCopies("CoinEnemyGold").size(), 8u);
    EXPECT_GT(GameManager::Instance()->coinCollectOfLevel, 0) << "he takes the coins on his way";
}

// Each start lies 1.6 outside the nearer end member, at 0 or 7, and each goal 1.2 beyond the
// opposite one.
INSTANTIATE_TEST_SUITE_P(Ends, GoldSlideTest, testing::Values(Slide{-1.6f, 8.2f}, Slide{8.6f, -1.2f}));

}  // namespace
}  // namespace ember
