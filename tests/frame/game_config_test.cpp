/*
 * Checks the saved profile values, which read and assign like plain variables but are kept in the
 * preferences under string keys. Tests write on one side and read on the other, often across a
 * restart, to pin down key names, stored types, defaults and ranges. The last two tests cover
 * default tables replaced for a single launch and the tool that writes level rewards to a file.
 */
#include "frame/profile/game_config.h"

#include <fstream>

#include "frame/profile/level_records.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace GameConfig;
using ProfileTest = GameTest;

TEST_F(ProfileTest, ValuesWorkLikeVariablesAndOutliveTheLaunch) {
    Gold += 150;
    Gold -= 50;
    Day = 3;
    UseMusic = false;
    CurrentLetterIngameCollected += "0 K;";
    LastSelectedSkin = SelectedSkin;
    UnlockSkin(12);
    driver.Restart();

    EXPECT_EQ(fmt::format("{} {} {}", Gold, UseMusic, CurrentLetterIngameCollected), "100 false 0 K;");
    EXPECT_TRUE(CurrentScene == "Home");
    EXPECT_EQ(LastSelectedSkin, 0);
    EXPECT_EQ(Preferences::GetFloat("Gold"), 100);
    EXPECT_EQ(Preferences::GetInt("day"), 3);
    // The fallback of 1 differs from the expected 0, so a missing key would fail here rather than
    // pass for false.
    EXPECT_EQ(Preferences::GetInt("UseMusic", 1), 0);
    EXPECT_EQ(Preferences::GetInt("Skin12"), 1);
    EXPECT_TRUE(IsUnlockedSkin(12));
    EXPECT_FALSE(IsUnlockedWeapon(12));
}

TEST_F(ProfileTest, OddStoredValuesReadAsSoundOnesAndStayStored) {
    // Bad values are corrected on reading only: -50 reads as 0 while the preferences still hold
    // -50.
    Preferences::SetFloat("Gold", -50);
    Preferences::SetInt("PetF", -2);
    Preferences::SetInt("UseVibrate", 2);
    Preferences::SetString("Heart", "many");
    EXPECT_EQ(Gold, 0);
    EXPECT_EQ(PetF, 0);
    EXPECT_FALSE(UseVibrate);
    EXPECT_EQ(Heart, 1);
    EXPECT_EQ(Preferences::GetFloat("Gold"), -50);
}

TEST_F(ProfileTest, ANumberOutsideItsRangeReadsAsTheDefault) {
    const struct {
        // The loop assigns through this const reference, which works because Saved can be assigned
        // to when const.
        const Saved<int>& value;
        int stored, read;
    } cases[] = {
        {SelectedSkin, 25, 25},     {SelectedSkin, 26, 0},          {SelectedSkin, -1, 0},
        {SelectedWeapon, 11, 11},   {SelectedWeapon, 12, 0},        {LastSelectedWeapon, 40, kNoTrial},
        {idSkinHadRescuse, 99, 12}, {CurrentLevel, 0, 1},           {CurrentLevel, 101, 101},
        {ArenaIndexLevel, -3, 0},   {ArenaBossSkinSelectedID, 5, 1}};
    for (const auto& [value, stored, read] : cases) {
        value = stored;
        EXPECT_EQ(value.Get(), read) << stored;
    }
    SetLevelUnLockEditor(std::numeric_limits<int>::max());
    EXPECT_EQ(GetlevelUnlock(), 0);
}

TEST_F(ProfileTest, ProgressNeverGoesDown) {
    // The second pass offers 2 after 4. The unlocked levels and the stars must stay at 4, while
    // ClashModeCurrentLevel itself does follow down to 2.
    for (const int level : {4, 2}) {
        SetLevelUnLock(level);
        SetStarLevel("Level1", level);
        ClashModeCurrentLevel = level;
        ArenaCurrentLevel = level;
    }
    EXPECT_THAT((std::array<int, 4>{GetlevelUnlock(), GetStarLevel("Level1"), ClashModeLevelUnlocked,
                                    ArenaLevelUnlocked}),
                testing::Each(4));
    EXPECT_EQ(ClashModeCurrentLevel, 2);
    // The second call logs the 4 that was kept, not the 2 that was offered.
    EXPECT_THAT(log.lines, testing::Contains("Level1  4").Times(2));
}

TEST_F(ProfileTest, ReplacedTablesHoldForOneLaunch) {
    // ModeBlood follows this table, so 0 turns it off until the restart brings the usual defaults
    // back.
    DefaultBlood = 0;
    skinRescueDefaults = {1, 2, 3, 4, 5};
    EXPECT_FALSE(ModeBlood);
    EXPECT_EQ(skinRescueDefaults->size(), 5u);
    driver.Restart();
    EXPECT_TRUE(ModeBlood);
    EXPECT_EQ(skinRescueDefaults->size(), 10u);
}

TEST_F(ProfileTest, TheRewardToolWritesItsFileOrSaysThatItCannot) {
    const Ref<LevelsData> tool = Build("tool: {LevelsData: {size: 1}}")->Get<LevelsData>();
    tool->path = driver.DataFolder() / "rewards.json";
    const auto written = [&] {
        tool->SaveItemInfo();
        std::string text;
        // This reads up to the first white space, so the comparison also requires the JSON to be
        // written without any.
        std::ifstream(tool->path) >> text;
        return text;
    };
    EXPECT_EQ(written(), R"({"levelsInfo":[{"coinBonus":25,"coinRevive":55,"coinStarReward":20,)"
                         R"("coinStarRewardReplay":5,"levelID":1}]})");
    tool->size = 0;
    EXPECT_EQ(written(), R"({"levelsInfo":[]})");
    tool->path = driver.DataFolder() / "missing/rewards.json";
    EXPECT_THROW(tool->SaveItemInfo(), Fault);
}

}  // namespace
}  // namespace ember
