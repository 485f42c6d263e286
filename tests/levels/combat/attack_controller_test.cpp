#include "levels/combat/attack_controller.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/physics/shapes.h"
#include "frame/events.h"
#include "frame/profile/game_config.h"
#include "support/foe_scene.h"

namespace ember {
namespace {

struct AttackTest : FoeSceneTest {
    /// Puts the fire hero on the ground at `x` and lets the physics see him there.
    void StandFireHeroAt(float x, float y = 0) {
        Named("fire")->SetPosition({x, y});
        FireController::Instance()->m_Grounded = true;
        driver.Step(2);
    }

    static std::vector<Ref<Node>> ActiveCopies(std::string_view name) {
        std::vector<Ref<Node>> copies;
        for (const Ref<Node>& copy : Named("pool")->Children()) {
            if (copy->name == name && copy->IsActive()) copies.push_back(copy);
        }
        return copies;
    }
};

TEST_F(AttackTest, AHeroAttacksOnlyTheEnemyOfHisColourAndOnlyFromTheGround) {
    Named("fire")->SetPosition({8, 0});
    driver.Step(2);
    EXPECT_FALSE(Attack("fire")->isAttacking) << "in the air";
    FireController::Instance()->m_Grounded = true;
    driver.Step(2);
    EXPECT_FALSE(Attack("fire")->isAttacking) << "the blue enemy is not his";

    FireController::Instance()->isDead = true;
    StandFireHeroAt(-1);
    EXPECT_FALSE(Attack("fire")->isAttacking) << "dead";
    FireController::Instance()->isDead = false;
    driver.Step();
    EXPECT_TRUE(Attack("fire")->isAttacking);
    EXPECT_FALSE(BodyOf("red")->Get<BoxCollider>()->IsEnabled());
    EXPECT_FALSE(Attack("ice")->isAttacking);
}

struct Dash {
    float from;
    int weapon;
    float to;
};

void PrintTo(const Dash& dash, std::ostream* out) {
    *out << "from " << dash.from << " with weapon " << dash.weapon;
}

struct DashTest : AttackTest, testing::WithParamInterface<Dash> {};

TEST_P(DashTest, TheDashStopsShortOfTheFoeByTheWeaponsReach) {
    GameConfig::SelectedWeapon = GetParam().weapon;
    PostEvent(nullptr, EventID::UpdateShopSkin);
    StandFireHeroAt(GetParam().from, 0.3f);
    driver.Step(3);
    EXPECT_THAT(Named("fire")->Position(), IsAt(GetParam().to, 0));
    EXPECT_EQ(Attack("fire")->target, BodyOf("red"));
}

INSTANTIATE_TEST_SUITE_P(Dashes, DashTest,
                         testing::Values(Dash{-1.4f, 0, -0.65f}, Dash{1.4f, 0, 0.65f}, Dash{-0.3f, 0, -0.3f},
                                         Dash{-2.4f, 8, -1.18f}, Dash{2.4f, 9, 1.18f}));

TEST_F(AttackTest, TheTriggerFollowsTheSelectedWeapon) {
    const Ref<BoxCollider> reach = Attack("fire")->collTriggerEnemy;
    EXPECT_THAT(reach->Size(), IsAt(3, 2.8f));
    GameConfig::SelectedWeapon = 8;
    PostEvent(nullptr, EventID::UpdateShopSkin);
    EXPECT_THAT(reach->Size(), IsAt(5, 2.8f));
    GameConfig::SelectedWeapon = 1;
    PostEvent(nullptr, EventID::UpdateShopSkin);
    EXPECT_THAT(reach->Size(), IsAt(3, 2.8f));
}

TEST_F(AttackTest, TheBlowKillsWithBloodAGhostAndAFlyingHeadAndTheEndBooksTheKill) {
    StandFireHeroAt(-1);
    driver.Step(3);
    const Ref<AttackController> attack = Attack("fire");
    attack->OnAttack();
    EXPECT_TRUE(Enemy("red")->hadDead());
    EXPECT_TRUE(Enemy("blue")->frightened);
    ASSERT_EQ(ActiveCopies("PhutMau").size(), 1u);
    EXPECT_THAT(ActiveCopies("PhutMau")[0]->Position(), IsAt(0, 0.5f));
    ASSERT_EQ(ActiveCopies("Ghost").size(), 1u);
    const std::vector<Ref<Node>> heads = ActiveCopies("EffDeath");
    ASSERT_EQ(heads.size(), 1u);
    driver.Wait(0.3);
    EXPECT_GT(heads[0]->Position().y, 1.2f) << "thrown up";

    const Ref<ParticleEmitter> drops = ActiveCopies("PhutMau")[0]->GetBelow<ParticleEmitter>();
    EXPECT_EQ(drops->color, GameConfig::greenBloodColor);
    GameConfig::ModeBlood = false;
    PostEvent(nullptr, EventID::ChangeBloodMode);
    EXPECT_EQ(drops->color, GameConfig::redBloodColor);
    driver.Wait(0.3);
    EXPECT_TRUE(ActiveCopies("PhutMau").empty()) << "the puff is taken back after half a second";

    attack->AfterAttack(true);
    EXPECT_FALSE(attack->isAttacking);
    EXPECT_TRUE(GameManager::Instance()->redWin);
    EXPECT_FALSE(GameManager::Instance()->blueWin);
    EXPECT_EQ(GameManager::Instance()->enemycount, 1);
    driver.Wait(1.5);
    EXPECT_TRUE(ActiveCopies("Ghost").empty());
}

}  // namespace
}  // namespace ember
