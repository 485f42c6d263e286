/*
 * Plays clash levels and checks what they leave behind: the outcome, the list of waves, the saved
 * level and strength, the coins and the places of both sides. Profile values are set before
 * Enter(), so the battle starts from them; the fight then runs to its popup and the managers are
 * read. The hero side must be stronger than a wave to pass it, and an equal strength loses the
 * level although the creeps fall too.
 */
#include "home/main_menu_manager.h"
#include "modes/clash/clash_test.h"

namespace ember {
namespace {

using namespace GameConfig;

TEST_F(ClashTest, TheFirstLevelIsLostAtItsBossWithoutAnUpgrade) {
    Enter();
    EXPECT_EQ(Battle()->maxWaveOfLevel, 5);
    Play("tap fight \n wait 17");
    // The Fight button's own show takes 0.7 s; the boss wave is decided 17.5 s after that.
    EXPECT_EQ(Battle()->currentWaveOfLevel, 5);
    EXPECT_FALSE(ClashModeGameManager::Instance()->isLose);
    Play("wait 1.5");
    EXPECT_TRUE(ClashModeGameManager::Instance()->isLose);
    std::vector<int> strengths;
    for (const WaveInfo& wave : Battle()->listWaveSpawn) strengths.push_back(wave.strengthOfWave);
    // Strength 5 beats the waves of 1, 2, 3 and 4 and falls to the 6 of the boss wave.
    EXPECT_EQ(strengths, (std::vector{1, 2, 3, 4, 6}));
    EXPECT_EQ(Battle()->listWaveSpawn.back().listBoss.size(), 1U);
    Play("wait 3 \n expect text \"DEFEAT\"");
    EXPECT_EQ(ClashModeCurrentLevel, 1);
    EXPECT_EQ(ClashModeCharacterStrength, 5);
}

TEST_F(ClashTest, TheFreeUpgradeWinsTheFirstLevel) {
    Enter();
    // The first upgrade is free: it adds 10 to the strength of 5 while Gold stays at 0, and 15 is
    // enough for the last wave's 6.
    Play("tap coins \n wait 2.5 \n expect text \"15\"");
    EXPECT_EQ(Battle()->playerInfo.strengthOfPlayer, 15);
    EXPECT_EQ(Gold, 0);
    FightToTheEnd();
    Play("expect text \"VICTORY\" \n expect text \"LEVEL 1\"");
    EXPECT_EQ(ClashModeCurrentLevel, 2);
    EXPECT_GE(ClashModeMaxWaveOfLevel, 4);
    EXPECT_LE(ClashModeMaxWaveOfLevel, 10);
    EXPECT_GE(ClashModeEnemyStrength, 6 + 2);
    EXPECT_LE(ClashModeEnemyStrength, 6 + 6);
}

TEST_F(ClashTest, AnUpgradeAfterTheBattleHasEndedIsRefused) {
    // With enough coins for the price and no free upgrade left, a refusal can only come from the
    // fight being over.
    Gold = 10000;
    ClashModeTutorialUpgrade = true;
    Enter();
    FightToTheEnd();
    const int strength = ClashModeCharacterStrength;
    // Calls the handler directly, so the check does not depend on the button still being within
    // reach of a tap.
    ClashModeGamePlayPanel::Instance()->UpgradeButtonClick(false);
    EXPECT_EQ(ClashModeCharacterStrength, strength);
    EXPECT_EQ(Gold, 10000);
}

TEST_F(ClashTest, TooFewCoinsForAnUpgradeAskForMore) {
    // One coin short of the price of 3000. The flag below takes away the free upgrade, which would
    // succeed without coins.
    Gold = 2999;
    ClashModeTutorialUpgrade = true;
    Enter();
    Play("expect text \"3000\" \n tap coins \n wait 1");
    EXPECT_TRUE(Named("requestCoin")->IsActiveInScene());
    EXPECT_EQ(ClashModeCharacterStrength, 5);
    EXPECT_EQ(Gold, 2999);
}

TEST_F(ClashTest, TenLevelsInARowLeaveNoFightersOrLabelsBehind) {
    ClashModeCharacterStrength = 100000;
    Enter();
    for (int level = 1; level <= 10; ++level) {
        FightToTheEnd();
        ASSERT_TRUE(ClashModeGameManager::Instance()->isWin) << "level " << level;
        Play("wait 3 \n tap noThanks \n wait 6");
        EXPECT_EQ(Battle()->listWaveSpawn.size(), 1U);
        // The two heroes and the first wave's creep, and a label over each side.
        EXPECT_EQ(Named("battle")->GetAllBelow<ClashModeCharacterBase>().size(), 3U);
        EXPECT_EQ(Named("labels")->ChildCount(), 2U);
    }
    EXPECT_EQ(ClashModeCurrentLevel, 11);
}

TEST_F(ClashTest, ASavedWaveCountOutsideWhatALevelHoldsFallsBack) {
    // Neither 40 nor -3 is usable, so the level starts with 5 waves at wave 1, as on a fresh
    // profile.
    ClashModeMaxWaveOfLevel = 40;
    ClashModeCurrentWaveOfLevel = -3;
    Enter();
    EXPECT_EQ(Battle()->maxWaveOfLevel, 5);
    EXPECT_EQ(Battle()->currentWaveOfLevel, 1);
}

TEST_F(ClashTest, TheBackButtonLeavesAFightForHomeAndKeepsTheUpgrades) {
    Enter();
    Play("tap coins \n wait 0.5 \n tap fight \n wait 2 \n tap back \n until scene Home");
    EXPECT_TRUE(*MainMenuManager::isHome);
    // Leaving the fight undoes nothing that was bought before it: 5 + 10 stays 15, and the level
    // is neither won nor advanced.
    EXPECT_EQ(ClashModeCharacterStrength, 15);
    EXPECT_EQ(ClashModeCurrentLevel, 1);
}

TEST_F(ClashTest, OnAWideScreenTheSidesStartInsetAndLaterWavesEnterOutOfView) {
    Enter();
    const PlayerInfo& heroes = Battle()->playerInfo;
    // The red hero and the enemy commander stand at mirrored x, -6.39 and 6.39. Later waves start
    // 4 units further out, at 10.39.
    EXPECT_THAT(heroes.characterRedControl->node->Position(), IsAt(-6.39f, -2.5f, 0.01f));
    EXPECT_THAT(heroes.characterBlueControl->node->Position(), IsAt(-7.14f, -1.5f, 0.01f));
    EXPECT_THAT(Battle()->listWaveSpawn.front().commanderObj->Position(), IsAt(6.39f, -2, 0.01f));
    EXPECT_THAT(Battle()->posSpawnNewWaveEnemy, IsAt(10.39f, -2, 0.01f));
}

TEST_F(ClashTest, ATieOnAMiddleWaveBringsBothSidesDownAndHaltsTheWaveBehind) {
    // Level 1 sends 1, 2, 3, 4 and 6: a strength of 3 ties the third wave.
    ClashModeCharacterStrength = 3;
    Enter();
    FightToTheEnd();
    const auto& waves = Battle()->listWaveSpawn;
    // Four of the five waves have entered: the fourth was already on its way behind the tied
    // third, and the boss wave never came.
    ASSERT_EQ(waves.size(), 4U);
    EXPECT_TRUE(ClashModeGameManager::Instance()->isLose);
    EXPECT_EQ(Battle()->currentWaveOfLevel, 4);
    EXPECT_FALSE(waves[2].displayStrengthController->node->IsActive());
    for (const auto& creep : waves[2].listCreep) EXPECT_TRUE(creep->isDead);
    const int coins = ClashModeGameManager::Instance()->coinEarnOfLevel;
    EXPECT_GE(coins, 3 * 200);
    EXPECT_LE(coins, 3 * 800);
    // Compared exactly after another second, so a wave that still crept forward would fail.
    const Vec2 halted = waves[3].commanderObj->Position();
    driver.Wait(1);
    EXPECT_EQ(waves[3].commanderObj->Position(), halted);
    EXPECT_FALSE(waves[3].listCreep.front()->isDead);
}

TEST_F(ClashTest, ATieOnTheBossWaveLeavesTheBossStanding) {
    // Ties the boss wave of level 1, whose strength is 6.
    ClashModeCharacterStrength = 6;
    Enter();
    FightToTheEnd();
    const WaveInfo& last = Battle()->listWaveSpawn.back();
    EXPECT_TRUE(ClashModeGameManager::Instance()->isLose);
    EXPECT_FALSE(last.displayStrengthController->node->IsActive());
    EXPECT_FALSE(last.listBoss.front()->isDead);
    EXPECT_EQ(last.listCreep.size(), 4U);
    EXPECT_EQ(ClashModeCurrentLevel, 1);
    Play("until button noThanks \n tap noThanks \n wait 3");
    // The level is built anew from its first wave: one creep of strength 1, with nothing left of
    // the boss wave.
    EXPECT_EQ(Battle()->listWaveSpawn.size(), 1U);
    EXPECT_EQ(Battle()->listWaveSpawn.front().listCreep.size(), 1U);
    EXPECT_EQ(Battle()->listWaveSpawn.front().strengthOfWave, 1);
}

TEST(ClashStrength, StopsAtTheLargestInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The plain sum would overflow an int, so it is held at the limit.
    EXPECT_EQ(AddStrength(kLargest - 5, 20), kLargest);
    EXPECT_EQ(AddStrength(5, 10), 15);
}

}  // namespace
}  // namespace ember
