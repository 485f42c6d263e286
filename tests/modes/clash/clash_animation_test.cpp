/*
 * Checks how a hero's weapon and a requested animation become a skeleton animation name, how a
 * creep's alpha fades over time, which rig and skin a boss id selects, and how a tied first wave
 * ends. Profile values are written before the scene is entered; the boss table is a plain function
 * and needs no scene.
 */
#include "engine/skeleton/skeleton.h"
#include "modes/clash/clash_test.h"

namespace ember {
namespace {

using namespace GameConfig;

struct Mapping {
    int weapon;
    std::string asked;
    std::string played;
};

class ClashHeroMapping : public ClashTest, public testing::WithParamInterface<Mapping> {};

TEST_P(ClashHeroMapping, NamesTheAnimationOfTheSelectedWeapon) {
    SelectedWeapon = GetParam().weapon;
    Enter();
    auto& driver = *Battle()->playerInfo.characterRedControl->animationControl;
    EXPECT_EQ(driver.LoadNameAnim(GetParam().asked), GetParam().played);
}

// Weapon 8 has its own clip for attack3 but shares Basic/idle, whereas 10 and 11 take theirs from
// separate folders.
INSTANTIATE_TEST_SUITE_P(Clash, ClashHeroMapping,
                         testing::Values(Mapping{8, "attack3", "Basic/s8_attack_ui"},
                                         Mapping{4, "attack2", "Basic/attack2"},
                                         Mapping{3, "attack", "Basic/s3_attack"},
                                         Mapping{10, "attack", "S10/attack"}, Mapping{11, "idle", "S11/idle"},
                                         Mapping{8, "idle", "Basic/idle"}));

TEST_F(ClashTest, AFallenCreepFadesOutInASecondAndBackIn) {
    Enter();
    auto& creep = *Battle()->listWaveSpawn.front().listCreep.front()->animationControl;
    // A full fade takes one second: about 0.5 is left after 0.5 s, and after 1.1 s the alpha must
    // have stopped at exactly 0.
    creep.SetFade(false);
    driver.Wait(0.5);
    EXPECT_NEAR(creep.alphaSkeleton, 0.5f, 0.05f);
    driver.Wait(0.6);
    EXPECT_EQ(creep.alphaSkeleton, 0);
    EXPECT_FALSE(creep.isFade);
    creep.SetFade(true);
    driver.Wait(1.1);
    EXPECT_EQ(creep.characterSkeleton->color.a, 1);
}

TEST(ClashBossLook, TakesItsRigAndSkinFromItsId) {
    const std::vector<std::pair<int, std::string>> looks{
        {0, "default"}, {1, "boss1"}, {2, "boss2"}, {3, "boss3"}, {4, "boss4"}};
    // Ids 1 and 2 share rig 1, and 3 and 4 share rig 2; the skin tells them apart.
    const std::vector<int> rigs{0, 1, 1, 2, 2};
    for (size_t id = 0; id < looks.size(); ++id) {
        const BossLook look = BossLookOf(looks[id].first);
        EXPECT_EQ(look.data, rigs[id]);
        EXPECT_EQ(look.skin, looks[id].second);
    }
}

TEST_F(ClashTest, ATieOnTheFirstWaveLosesWithNothingEarned) {
    ClashModeCurrentLevel = 4;
    // Equals the hero's starting strength of 5, which makes the first wave a tie.
    ClashModeEnemyStrength = 5;
    Enter();
    FightToTheEnd();
    EXPECT_TRUE(ClashModeGameManager::Instance()->isLose);
    EXPECT_EQ(ClashModeGameManager::Instance()->coinEarnOfLevel, 0);
    EXPECT_TRUE(Battle()->listWaveSpawn.front().listCreep.front()->isDead);
    Play("expect button replay \n tap replay \n wait 1");
    EXPECT_EQ(Gold, 0);
    EXPECT_EQ(Battle()->listWaveSpawn.size(), 1U);
    Play("wait 0.5 \n expect button fight");
}

}  // namespace
}  // namespace ember
