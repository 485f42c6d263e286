/*
 * Puts heroes beside enemies and follows an attack from the dash through the blow to the booking
 * of the kill in GameManager. A hero strikes by himself once he is alive, on the ground and near
 * the enemy of his colour, so the tests place him, step the game and watch. The blow sets
 * `hadDead` on the enemy; `isAttacking` falls later, when the attack is over or the hero dies. A
 * new weapon is written to SelectedWeapon first and announced with UpdateShopSkin afterwards.
 */
#include "levels/combat/attack_controller.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/physics/shapes.h"
#include "engine/skeleton/skeleton.h"
#include "frame/events.h"
#include "frame/profile/game_config.h"
#include "support/foe_scene.h"

namespace ember {
namespace {

struct AttackTest : FoeSceneTest {
    explicit AttackTest(std::string_view levelType = "Coin") : FoeSceneTest(0, levelType) {}

    /// Puts the fire hero on the ground at `x` and lets the physics see him there.
    void StandFireHeroAt(float x, float y = 0) {
        Named("fire")->SetPosition({x, y});
        FireController::Instance()->m_Grounded = true;
        driver.Step(2);
    }

    // Effects are children of the `pool` node and stay there after use, switched off, so only
    // active copies count as on show.
    static std::vector<Ref<Node>> ActiveCopies(std::string_view name) {
        std::vector<Ref<Node>> copies;
        for (const Ref<Node>& copy : Named("pool")->Children()) {
            if (copy->name == name && copy->IsActive()) copies.push_back(copy);
        }
        return copies;
    }
};

TEST_F(AttackTest, AHeroAttacksOnlyTheEnemyOfHisColourAndOnlyFromTheGround) {
    // Beside the blue enemy, with the ground flag not yet set: first the missing ground and then
    // the wrong colour must hold him back.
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
    // Nothing but the death flag has changed since the last check, so that flag alone was what
    // stopped him.
    driver.Step();
    EXPECT_TRUE(Attack("fire")->isAttacking);
    // The enemy's collider goes off as the attack starts. An attack that is broken off has to turn
    // it on again, which a later test checks.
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

// The red enemy stands at x 0. With weapon 0 the hero stops 0.65 short of it on the side he came
// from, so -1.4 ends at -0.65; weapons 8 and 9 stop at 1.18. From -0.3 he is already closer than
// that and stays where he is.
TEST_P(DashTest, TheDashStopsShortOfTheFoeByTheWeaponsReach) {
    GameConfig::SelectedWeapon = GetParam().weapon;
    PostEvent(nullptr, EventID::UpdateShopSkin);
    // Starts a little above the ground, so the expected y of 0 also shows that the dash brings him
    // down to the enemy's height.
    StandFireHeroAt(GetParam().from, 0.3f);
    driver.Step(3);
    EXPECT_THAT(Named("fire")->Position(), IsAt(GetParam().to, 0));
    EXPECT_EQ(Attack("fire")->target, BodyOf("red"));
}

INSTANTIATE_TEST_SUITE_P(Dashes, DashTest,
                         testing::Values(Dash{-1.4f, 0, -0.65f}, Dash{1.4f, 0, 0.65f}, Dash{-0.3f, 0, -0.3f},
                                         Dash{-2.4f, 8, -1.18f}, Dash{2.4f, 9, 1.18f}));

struct WeaponAttackTest : AttackTest, testing::WithParamInterface<int> {};

TEST_P(WeaponAttackTest, EveryWeaponKillsAtItsBlowAndHandsTheHeroBack) {
    GameConfig::SelectedWeapon = GetParam();
    PostEvent(nullptr, EventID::UpdateShopSkin);
    StandFireHeroAt(-1);
    const Ref<AttackController> attack = Attack("fire");
    ASSERT_TRUE(driver.WaitUntil([] { return Enemy("red")->hadDead(); }, 0.6));
    // Checked at the blow: this knife shows for weapon 3 alone, and it must be hidden again once
    // the attack is over.
    EXPECT_EQ(attack->knifeS3->IsActive(), GetParam() == 3);
    EXPECT_TRUE(driver.WaitUntil([&] { return !attack->isAttacking; }, 1));
    EXPECT_FALSE(attack->knifeS3->IsActive());
}

// The upper end is left out, so this runs weapons 0 to 11.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponAttackTest, testing::Range(0, 12));

TEST_F(AttackTest, TheTriggerFollowsTheSelectedWeapon) {
    const Ref<BoxCollider> reach = Attack("fire")->collTriggerEnemy;
    EXPECT_THAT(reach->Size(), IsAt(3, 2.8f));
    GameConfig::SelectedWeapon = 8;
    PostEvent(nullptr, EventID::UpdateShopSkin);
    EXPECT_THAT(reach->Size(), IsAt(5, 2.8f));
    // Going back to a short weapon must shrink the trigger again from 5 to 3, so the size has to
    // be set afresh and not added to.
    GameConfig::SelectedWeapon = 1;
    PostEvent(nullptr, EventID::UpdateShopSkin);
    EXPECT_THAT(reach->Size(), IsAt(3, 2.8f));
}

TEST_F(AttackTest, TheBlowKillsWithBloodAGhostAndAFlyingHeadAndTheEndBooksTheKill) {
    StandFireHeroAt(-1);
    const Ref<AttackController> attack = Attack("fire");
    ASSERT_TRUE(driver.WaitUntil([] { return Enemy("red")->hadDead(); }, 0.5));
    EXPECT_TRUE(attack->isAttacking) << "the blow lands before the animation ends";
    EXPECT_TRUE(Enemy("blue")->frightened);
    ASSERT_EQ(ActiveCopies("PhutMau").size(), 1u);
    EXPECT_THAT(ActiveCopies("PhutMau")[0]->Position(), IsAt(0, 0.5f));
    ASSERT_EQ(ActiveCopies("Ghost").size(), 1u);
    const std::vector<Ref<Node>> heads = ActiveCopies("EffDeath");
    ASSERT_EQ(heads.size(), 1u);
    driver.Wait(0.3);
    EXPECT_GT(heads[0]->Position().y, 1.2f) << "thrown up";

    // The emitter is kept from the puff that is already in the air: the event has to recolour
    // drops on show, not just later ones.
    const Ref<ParticleEmitter> drops = ActiveCopies("PhutMau")[0]->GetBelow<ParticleEmitter>();
    EXPECT_EQ(drops->color, GameConfig::greenBloodColor);
    GameConfig::ModeBlood = false;
    PostEvent(nullptr, EventID::ChangeBloodMode);
    EXPECT_EQ(drops->color, GameConfig::redBloodColor);
    driver.Wait(0.3);
    EXPECT_TRUE(ActiveCopies("PhutMau").empty()) << "the puff is taken back after half a second";

    // About 0.6 s after the blow the attack is over, and the kill is booked for the red side
    // alone.
    EXPECT_FALSE(attack->isAttacking);
    EXPECT_TRUE(GameManager::Instance()->redWin);
    EXPECT_FALSE(GameManager::Instance()->blueWin);
    EXPECT_EQ(GameManager::Instance()->enemycount, 1);
    driver.Wait(1.5);
    EXPECT_TRUE(ActiveCopies("Ghost").empty());
}

struct RescueAttackTest : AttackTest {
    RescueAttackTest() : AttackTest("Rescue") {}
};

TEST_F(RescueAttackTest, TheKillerWalksToTheButtonBeforeTheKillCounts) {
    StandFireHeroAt(-1);
    ASSERT_TRUE(driver.WaitUntil([] { return !Attack("fire")->isAttacking; }, 1));
    // In a rescue level the end of the attack is not the end of the kill: the hero still has to
    // reach the button, and a win booked here would come too early.
    EXPECT_FALSE(GameManager::Instance()->redWin);
    driver.Wait(0.15);
    // A dash from the left with weapon 0 ends at -0.65, so the button at -0.8 is a short step
    // back.
    EXPECT_THAT(Named("fire")->Position(), IsAt(-0.8f, 0, 0.01f));
    EXPECT_TRUE(GameManager::Instance()->redWin);
    EXPECT_EQ(Enemy("red")->nutbam->Playing(), "red_press");
}

struct SecondKill {
    bool fireSteered;
    const char* first;
    // Whether the second kill slows time; the first one is expected to run at full speed in each
    // case.
    bool slows;
};

void PrintTo(const SecondKill& kill, std::ostream* out) { *out << kill.first << " first"; }

struct SlowMotionTest : AttackTest, testing::WithParamInterface<SecondKill> {};

// The hero not named by `first` makes the second kill. With the fire hero steered and ice first,
// fire strikes second and time drops to 0.05; with fire first, the second killer is the ice hero,
// who is not steered, and the scale stays at 1.
TEST_P(SlowMotionTest, OnlyTheSecondKillOfTheSteeredHeroSlowsTime) {
    GameManager::Instance()->fire = GetParam().fireSteered;
    const bool fireFirst = GetParam().first == std::string_view("fire");
    const auto strike = [&](bool fire) {
        const char* hero = fire ? "fire" : "ice";
        Named(hero)->SetPosition({fire ? -1.0f : 9.0f, 0});
        // The two heroes have controllers of different types, so the flag is set through a generic
        // lambda.
        WithHero(fire, [](auto& each) { each.m_Grounded = true; });
        driver.Step(3);
        EXPECT_TRUE(Attack(hero)->isAttacking);
        float slowest = 1;
        // The limit of 120 frames keeps an attack that does not end from hanging the test. The
        // lowest scale seen on the way is returned, since time may be back to normal when the
        // attack is over.
        for (int frame = 0; frame < 120 && Attack(hero)->isAttacking; ++frame) {
            driver.Step();
            slowest = std::min(slowest, Time::Scale());
        }
        return slowest;
    };
    // The two strikes must run in this order, as the second depends on the first kill being
    // booked.
    EXPECT_FLOAT_EQ(strike(fireFirst), 1) << "never at the first kill";
    EXPECT_FLOAT_EQ(strike(!fireFirst), GetParam().slows ? 0.05f : 1);
    // Both the scale and the physics step must be back to normal after the attack, or the rest of
    // the level would run slowly.
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Kills, SlowMotionTest,
                         testing::Values(SecondKill{true, "ice", true}, SecondKill{false, "fire", true},
                                         SecondKill{true, "fire", false}, SecondKill{false, "ice", false}));

// Death before the blow undoes the attack: the enemy stays alive and gets its collider back. After
// the revive the hero, who has not been moved, strikes again by himself.
TEST_F(AttackTest, AHeroWhoDiesBeforeHisBlowLeavesTheEnemyToBeAttackedAgain) {
    StandFireHeroAt(-1);
    FireController::Instance()->isDead = true;
    driver.Step();
    EXPECT_FALSE(Attack("fire")->isAttacking);
    EXPECT_TRUE(BodyOf("red")->Get<BoxCollider>()->IsEnabled());
    EXPECT_FALSE(Enemy("red")->hadDead());

    FireController::Instance()->isDead = false;
    PostEvent(nullptr, EventID::RevivePlayer);
    driver.Step(2);
    EXPECT_TRUE(Attack("fire")->isAttacking);
}

TEST_F(AttackTest, AKillStandsWhenTheHeroDiesAfterHisBlow) {
    StandFireHeroAt(-1);
    ASSERT_TRUE(driver.WaitUntil([] { return Enemy("red")->hadDead(); }, 0.5));
    FireController::Instance()->isDead = true;
    // One step after the death the attack has ended early and the kill is booked all the same.
    // Without that the enemy would be dead but the win would be missing.
    driver.Step();
    EXPECT_FALSE(Attack("fire")->isAttacking);
    EXPECT_TRUE(GameManager::Instance()->redWin);
}

}  // namespace
}  // namespace ember
