/*
 * Follows a lone zombie on the shared stage through his patrol, his groans and his death. The
 * tests read his place through `playerTransform` and his state through the skeleton's current
 * animation. The kill needs a hero whose attack has already begun; the test then raises the hit
 * event itself.
 */
#include "levels/foes/enemy_zombie.h"

#include "engine/skeleton/skeleton.h"
#include "levels/combat/kill_effects.h"
#include "levels/foes/foe_stage.h"
#include "levels/heroes/player_animation_controller.h"

namespace ember {
namespace {

struct ZombieTest : FoeStage {
    void AddZombie(float x) {
        Build(fmt::format("zombie: {{use: Zombie, at: [{}, 0]}}", x));
        driver.Step();
    }
    static Ref<EnemyZombie> Zombie() { return Named<EnemyZombie>("zombie"); }
};

TEST_F(ZombieTest, AZombieWearsOneOfFiveSkinsAndShamblesToHisEnd) {
    AddZombie(0);
    const Ref<EnemyZombie> zombie = Zombie();
    EXPECT_THAT(zombie->skinID, testing::AllOf(testing::Ge(1), testing::Le(5)));
    EXPECT_THAT(zombie->playerSkeleton->Skins(),
                testing::ElementsAre(fmt::format("Char/zombie{}", zombie->skinID)));
    driver.Wait(1);
    EXPECT_EQ(zombie->playerSkeleton->Playing(), "run");
    EXPECT_NEAR(zombie->playerTransform->Position().x, 1, 0.05f) << "a unit a second";
    // After 3.2 seconds at a unit a second he would be past 3, so an exact 3 shows that he has
    // stopped there.
    driver.Wait(2.2);
    EXPECT_EQ(zombie->playerTransform->Position().x, 3) << "he rests at his end";
    EXPECT_EQ(zombie->playerSkeleton->Playing(), "idle");
    EXPECT_TRUE(zombie->left);
}

TEST_F(ZombieTest, AZombieGroansEveryFewSecondsOnlyWhileOnScreen) {
    AddZombie(0);
    driver.Wait(4.1);
    EXPECT_GE(CountOf("EnemyAppear"), 1);
    // The camera stays at x 0, so 40 is far out of view. The count is taken with no frame in
    // between, and the wait is about twice the one that was long enough for a groan.
    Zombie()->node->SetPosition({40, 0});
    const int before = CountOf("EnemyAppear");
    driver.Wait(8.1);
    EXPECT_EQ(CountOf("EnemyAppear"), before);
}

TEST_F(ZombieTest, AKilledZombieLeavesCoinsAndAHeadOfHisSkin) {
    AddZombie(0);
    driver.Wait(0.3);
    const Vec2 body = Zombie()->playerTransform->Position();
    // The hero lands 1.4 to the left of where the body was; Stand's two frames and the three below
    // give the attack time to start.
    Stand(true, body.x - 1.4f);
    driver.Step(3);
    const Ref<AttackController> attack = Reach(true);
    ASSERT_TRUE(attack->isAttacking);
    EXPECT_FALSE(Zombie()->run);
    // Raising the event by hand makes the blow land now, with no dependence on the length of the
    // attack animation.
    attack->playerAnim->evetAttack.Raise();
    EXPECT_TRUE(Zombie()->isDead);
    EXPECT_EQ(Zombie()->playerSkeleton->Playing(), "die");
    const std::vector<Ref<Node>> coins = ActiveCopies("CoinEnemyGold");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_THAT(coins[0]->Position(), IsNear(Zombie()->playerTransform->Position() + Vec2{0, 0.65f}, 0.05f));
    ASSERT_EQ(ActiveCopies("EffDeath").size(), 1u);
    EXPECT_EQ(ActiveCopies("EffDeath")[0]->Get<EffDeath>()->zombieIndex, Zombie()->skinID);
    EXPECT_EQ(ActiveCopies("BloodPurple").size(), 1u);
}

}  // namespace
}  // namespace ember
