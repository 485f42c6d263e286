/*
 * Takes a guard through patrol, sighting, chase, shot and death. Most tests drop a hero in front
 * of him or out of his sight by setting a position, let time pass, and read the guard's flags, his
 * animation and the hero's fate. The cone test calls the scan itself instead. Anything saved about
 * the chest key is written before the guard is built.
 */
#include "levels/foes/police_control.h"

#include "engine/graphics/shapes.h"
#include "engine/skeleton/skeleton.h"
#include "frame/profile/game_config.h"
#include "levels/combat/attack_controller.h"
#include "levels/flow/game_manager.h"
#include "levels/foes/foe_stage.h"
#include "levels/foes/vision_cone.h"
#include "levels/heroes/player_animation_controller.h"
#include "platform/preferences.h"

namespace ember {
namespace {

struct GuardTest : FoeStage {
    /// A guard at the origin, facing right, who heads for `pos2` first.
    void AddGuard(const std::string& with = "{}", float pos2 = 3) {
        // Doubled braces come out single, and `with` goes in as plain text, so its own braces are
        // not read as placeholders. The defaults give `guard: {use: Guard, with: {}, children:
        // {pos2: {at: [3, 0]}}}`.
        Build(
            fmt::format("guard: {{use: Guard, with: {}, children: {{pos2: {{at: [{}, 0]}}}}}}", with, pos2));
        driver.Step();
    }
    static Ref<PoliceControl> Guard() { return Named<PoliceControl>("guard"); }
    static std::string Plays() { return Guard()->playerSkeleton->Playing(); }
    static float GuardX() { return Guard()->playerTransform->Position().x; }
    static bool FireDead() { return FireController::Instance()->isDead; }
};

// One kind of guard and the full animation names expected before and after a hero appears. A view
// adds `scan_` in front, and a card adds `_key` behind unless the key has been taken.
struct Look {
    bool hasView, hasCard;
    /// What the level's chest key has saved; only 1 says that it has been taken.
    std::optional<int> keySaved;
    std::string walk, run;
};

// A key that was not saved prints as -1, a value that no row uses.
void PrintTo(const Look& look, std::ostream* out) {
    *out << "view " << look.hasView << ", card " << look.hasCard << ", key saved "
         << look.keySaved.value_or(-1);
}

struct GuardLookTest : GuardTest, testing::WithParamInterface<Look> {};

TEST_P(GuardLookTest, TheGuardsAnimationsTellHisViewAndHisCard) {
    const Look& look = GetParam();
    // An empty optional writes nothing at all, which keeps "never saved" apart from every saved
    // value.
    if (look.keySaved) Preferences::SetInt("KeyChest1", *look.keySaved);
    AddGuard(fmt::format("{{hasView: {}, hasCard: {}}}", look.hasView, look.hasCard));
    driver.Wait(0.2);
    EXPECT_EQ(Plays(), look.walk);
    EXPECT_EQ(static_cast<bool>(Named("guard")->Find("body/cone")), look.hasView);
    // The guard has walked only about 0.2, so the hero is some 3.8 ahead: far enough for a run
    // rather than a shot.
    Hero(true).SetPosition({4, 0});
    driver.Wait(0.2);
    EXPECT_EQ(Plays(), look.hasView ? look.run : look.walk) << "only a guard with a view sees";
}

// The last two rows differ only in the saved number: 1 takes the `_key` ending away, 2 leaves it.
INSTANTIATE_TEST_SUITE_P(Looks, GuardLookTest,
                         testing::Values(Look{false, false, {}, "walk", "run"},
                                         Look{true, false, {}, "scan_walk", "scan_run"},
                                         Look{false, true, {}, "walk_key", "run_key"},
                                         Look{true, true, {}, "scan_walk_key", "scan_run_key"},
                                         Look{true, true, 1, "scan_walk", "scan_run"},
                                         Look{true, true, 2, "scan_walk_key", "scan_run_key"}));

// One meeting of guard and hero. At most one of `runs` and `shot` is true; a resting guard with a
// far hero does neither.
struct Sighting {
    std::string name;
    /// Where the guard's patrol ends, and when the hero is put in front of him.
    float pos2, after;
    // A place in the level, not a distance. In NearAndWalking the guard has come about 0.3, so a
    // hero at 2.4 is 2.1 away; in FarAndResting he rests at 0.5, so 3.6 means 3.1.
    float heroAt;
    bool runs, shot;
};

void PrintTo(const Sighting& sighting, std::ostream* out) { *out << sighting.name; }

struct GuardSightingTest : GuardTest, testing::WithParamInterface<Sighting> {};

TEST_P(GuardSightingTest, AFarHeroMakesAWalkingGuardRunAndANearOneIsShot) {
    const Sighting& sighting = GetParam();
    AddGuard("{}", sighting.pos2);
    driver.Wait(sighting.after);
    Hero(true).SetPosition({sighting.heroAt, 0});
    driver.Wait(0.1);
    EXPECT_EQ(Guard()->run, sighting.runs);
    // Measured once the run is under way: 0.15 seconds at 3.2 is 0.48. He is then at about 1,
    // still short of the 1.5 where his beat ends.
    const float from = GuardX();
    driver.Wait(0.15);
    if (sighting.runs) {
        EXPECT_NEAR(GuardX() - from, 3.2f * 0.15f, 0.02f) << "at 3.2 times his pace";
    }
    // Time enough for a shot to land. The runner reaches 1.5 in this wait and rests there, 3.9
    // from the hero, so none is fired.
    driver.Wait(1.5);
    EXPECT_EQ(FireDead(), sighting.shot);
    EXPECT_EQ(CountOf("GunWP") > 0, sighting.shot);
}

INSTANTIATE_TEST_SUITE_P(Sightings, GuardSightingTest,
                         // A running guard keeps to his beat, and at its end he rests.
                         testing::Values(Sighting{"FarAndWalking", 1.5f, 0.2f, 5.4f, true, false},
                                         Sighting{"NearAndWalking", 9, 0.3f, 2.4f, false, true},
                                         Sighting{"FarAndResting", 0.5f, 0.9f, 3.6f, false, false},
                                         Sighting{"NearAndResting", 0.5f, 0.9f, 2.6f, false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GuardTest, TheChaseEndsHalfASecondAfterTheHeroIsLostAndTheGuardWalksOn) {
    // A beat of 9 is too long to finish during the test, so the run cannot end because he has
    // arrived.
    AddGuard("{}", 9);
    driver.Wait(0.3);
    Hero(true).SetPosition({5, 0});
    driver.Wait(0.2);
    ASSERT_TRUE(Guard()->run);
    // Far behind his back, so the hero is lost at once. The checks come 0.3 and 0.7 seconds later,
    // on either side of the half second.
    Hero(true).SetPosition({-20, 0});
    driver.Wait(0.3);
    EXPECT_TRUE(Guard()->run) << "still within half a second";
    driver.Wait(0.4);
    EXPECT_FALSE(Guard()->run);
    EXPECT_TRUE(Guard()->walk);
    EXPECT_FALSE(FireDead());
}

TEST_F(GuardTest, AGuardKilledBeforeHisShotLandsKillsNoOne) {
    AddGuard();
    Hero(true).SetPosition({2, 0});
    // Waits for the attack animation to begin, so that the death falls between taking aim and the
    // shot.
    ASSERT_TRUE(driver.WaitUntil([] { return Plays() == "scan_attack"; }, 0.5));
    Guard()->Die();
    driver.Wait(1);
    EXPECT_FALSE(FireDead());
    EXPECT_EQ(CountOf("GunWP"), 0);
    EXPECT_EQ(Plays(), "die_blood_green");
    EXPECT_FALSE(Named("guard")->Find("body/noti")->IsActive());
}

TEST_F(GuardTest, TheConeCastsARayEveryHalfDegreeAndSeesThroughWallsButIsDrawnShortByThem) {
    // The wall's near face is at 2.5 - 0.2 = 2.3, between the guard and the place where the hero
    // will stand.
    Build("wall: {layer: Ground, at: [2.5, 0], BoxCollider: {size: [0.4, 3]}}");
    AddGuard();
    const Ref<VisionCone2D> cone = Named("guard")->Find("body/cone")->Get<VisionCone2D>();
    const std::vector<float> angles = cone->RayAngles();
    // From -15 to 15 there are 60 steps of half a degree, hence 61 rays with both edges counted.
    ASSERT_EQ(angles.size(), 61u);
    EXPECT_FLOAT_EQ(angles.front(), -15);
    EXPECT_FLOAT_EQ(angles[1], -14.5f);
    EXPECT_FLOAT_EQ(angles.back(), 15);

    Hero(true).SetPosition({4.5f, 0});
    // The frame run in AddGuard has already moved him a little. Putting him back and scanning by
    // hand, with no frame in between, keeps the distances below exact.
    Guard()->playerTransform->SetPosition({0, 0});
    cone->Scan();
    EXPECT_TRUE(Guard()->seePlayer);
    EXPECT_EQ(Guard()->objectSee, &Hero(true));
    const Ref<Mesh> fan = cone->node->Get<Mesh>();
    ASSERT_EQ(fan->points.size(), 62u) << "the apex and one point a ray";
    // Point 0 is the apex, so the ray at index i ends at point i + 1. The middle ray, index 30 at
    // 0 degrees, is point 31, and 2.3 - 0.65 puts its end at 1.65.
    EXPECT_NEAR(fan->points[31].x, 2.3f - 0.65f, 0.05f) << "the middle ray stops at the wall";
    EXPECT_FLOAT_EQ(fan->points[31].y, 0);
}

struct GuardKillTest : GuardTest, testing::WithParamInterface<bool> {};

TEST_P(GuardKillTest, EitherHeroKillsAGuardWhoDropsTheCardWhileTheLevelHoldsIt) {
    const bool keyTaken = GetParam();
    if (keyTaken) Preferences::SetInt("KeyChest1", 1);
    AddGuard("{hasCard: true}", 9);
    driver.Wait(0.3);
    // The guard is walking right, so 1.6 to his left is behind him, out of the cone, and he does
    // not shoot first.
    Stand(false, GuardX() - 1.6f);
    driver.Step(3);
    const Ref<AttackController> attack = Reach(false);
    ASSERT_TRUE(attack->isAttacking) << "the ice hero kills guards too";
    EXPECT_FALSE(Guard()->walk);
    EXPECT_FALSE(Named("guard")->Find("body/cone")->IsActive()) << "the light goes off";
    // Lands the blow directly instead of waiting for the attack animation to reach it.
    attack->playerAnim->evetAttack.Raise();
    EXPECT_TRUE(Guard()->isDead);
    EXPECT_EQ(ActiveCopies("CardChest").size(), keyTaken ? 0u : 1u);
    EXPECT_EQ(ActiveCopies("EffDeath").size(), 1u);
    attack->AfterAttackPolice(false);
    EXPECT_FALSE(attack->isAttacking);
    EXPECT_EQ(GameManager::Instance()->enemycount, 0) << "a guard is not one of the level's two kills";
}

INSTANTIATE_TEST_SUITE_P(ChestKey, GuardKillTest, testing::Bool());

}  // namespace
}  // namespace ember
