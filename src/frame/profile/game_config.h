#pragma once

#include "frame/profile/game_tables.h"
#include "frame/profile/saved.h"

/// The player's saved profile, `GameConfig::Gold += 100`, and with it the game's tables.
namespace ember::GameConfig {

/// In `LastSelectedSkin` and `LastSelectedWeapon`: nothing is being tried out.
inline constexpr int kNoTrial = 100;
/// A level number beyond this one can only come from a damaged profile.
inline constexpr int kLevelLimit = 1'000'000;
inline constexpr int kLastBossSkin = 4;
inline constexpr int kLastCreepSkin = 5;

// Classic levels.

/// From 1. Once all are won it is past `totalLevel`, so check it before it indexes a table.
inline constexpr auto CurrentLevel = Saved<int>("CurrentLevel", 1).Within(1, kLevelLimit);
/// The highest level whose start has been reported to analytics.
inline constexpr Saved<int> LastestLevel{"LastestLevel"};
/// What was picked in the older level grid.
inline constexpr auto CurrentLevelID = Saved<int>("CurrentLevelID", 1).Within(1, kLevelLimit);
inline constexpr Saved<std::string> CurrentScene{"CurrentScene", "Home"};

/// The highest level that has been completed.
int GetlevelUnlock();
/// Never lowers it.
void SetLevelUnLock(int lvIndex);
void SetLevelUnLockEditor(int lvIndex);
int GetStarLevel(std::string_view scene);
/// Never lowers them.
void SetStarLevel(std::string_view scene, int star);

// What the player has.

inline constexpr auto Gold = Saved<float>("Gold").NeverNegative();
/// Automatic revives.
inline constexpr Saved<float> Heart{"Heart", 1};
/// Seconds left.
inline constexpr Saved<float> MagnetTime{"MagnetTime"};
inline constexpr Saved<int> AvailableKeys{"AvailableKeys"};
inline constexpr Saved<int> GoldPig{"GoldPig"};
/// The pets of the fire hero and the ice hero.
inline constexpr auto PetF = Saved<int>("PetF", 1).NeverNegative();
inline constexpr auto PetI = Saved<int>("PetI", 1).NeverNegative();
inline constexpr Saved<bool> HasPetF{"HasPetF"};
inline constexpr Saved<bool> HasPetI{"HasPetI"};

// Skins and weapons.

inline constexpr auto SelectedSkin = Saved<int>("SelectedSkin").Within(0, kLastSkin);
inline constexpr auto SelectedWeapon = Saved<int>("SelectedWeapon").Within(0, kLastWeapon);
/// What to go back to when a trial ends.
inline constexpr auto LastSelectedSkin = Saved<int>("LastSelectedSkin", kNoTrial).Within(0, kLastSkin);
inline constexpr auto LastSelectedWeapon = Saved<int>("LastSelectedWeapon", kNoTrial).Within(0, kLastWeapon);
/// Just won in a level, for the home screen to show; 0 is none.
inline constexpr auto NewSkinID = Saved<int>("NewSkinID").Within(0, kLastSkin);
inline constexpr auto NewSwordID = Saved<int>("NewSwordID").Within(0, kLastWeapon);
/// The skin that was last rescued from a cage.
inline constexpr auto idSkinHadRescuse = Saved<int>("idSkinHadRescuse", 12).Within(0, kLastSkin);
/// How many random skins have been bought with coins.
inline constexpr auto RandomCount = Saved<int>("RandomCount").NeverNegative();

bool IsUnlockedSkin(int id);
void UnlockSkin(int id);
bool IsUnlockedWeapon(int id);
void UnlockWeapon(int id);
/// It has been picked up in a level at least once.
bool IsCollectedWeapon(int id);
void CollectedWeapon(int id);

// Options.

inline constexpr Saved<bool> UseMusic{"UseMusic", true};
inline constexpr Saved<bool> UseSoundFX{"UseSoundFX", true};
inline constexpr Saved<bool> UseVibrate{"UseVibrate", true};
/// True is green blood, false is red.
inline constexpr auto ModeBlood = Saved<bool>("ModeBlood").DefaultFrom([] { return DefaultBlood == 1; });

// Rewards and offers.

/// The daily reward: the days claimed, and the day of the year of the last claim.
inline constexpr Saved<int> Day{"day"};
inline constexpr Saved<int> FirstDay{"FirstDay"};
inline constexpr Saved<float> StartAngleSpin{"StartAngleSpin"};
/// Dates and times, as `FormatDateTime` writes them.
inline constexpr Saved<std::string> TimeSpin{"TimeSpin"};
inline constexpr Saved<std::string> TimePackOffer{"TimePackOffer"};
inline constexpr Saved<int> CountRewardLottery{"CountRewardLottery"};
inline constexpr Saved<bool> FirstOpenFreeLottery{"FirstOpenFreeLottery"};
/// The free gift inside a level has been taken.
inline constexpr Saved<bool> GotFreeGiftChurn{"GotFreeGiftChurn"};
/// The player has been sent to the review flow.
inline constexpr Saved<bool> Rated{"Rated"};
/// The word in progress, as an index of `ListWordInGame`, and its letters so far, as in "0 K;3 L;".
inline constexpr auto CurrentIDWordIngame = Saved<int>("CurrentIDWordIngame").NeverNegative();
inline constexpr Saved<std::string> CurrentLetterIngameCollected{"CurrentLetterIngameCollected"};

// Hints of the home screen that have been shown.

inline constexpr Saved<bool> TutorialClickBtnSpin{"TutorialClickBtnSpin"};
inline constexpr Saved<bool> TutorialClickBtnGifts{"TutorialClickBtnGifts"};
inline constexpr Saved<bool> TutorialClickBtnArena{"TutorialClickBtnArena"};
inline constexpr Saved<bool> ShowFirstPopup{"ShowFirstPopup"};

// Clash.

inline constexpr Saved<int> ClashModeLevelUnlocked{"ClashModeLevelUnlocked", 1};
inline constexpr auto ClashModeCurrentLevel =
    Saved<int>("ClashModeCurrentLevel", 1).Within(1, kLevelLimit).Raising(ClashModeLevelUnlocked);
inline constexpr Saved<int> ClashModeMaxWaveOfLevel{"ClashModeMaxWaveOfLevel", 5};
inline constexpr Saved<int> ClashModeCurrentWaveOfLevel{"ClashModeCurrentWaveOfLevel", 1};
inline constexpr Saved<int> ClashModeCharacterStrength{"ClashModeCharacterStrength",
                                                       ClashModeStrengthCharacterGameLv1[1]};
inline constexpr Saved<int> ClashModeEnemyStrength{"ClashModeEnemyStrength",
                                                   ClashModeStrengthEnemyGameLv1[0]};
/// The strength that the next upgrade gives.
inline constexpr Saved<int> ClashModeCharacterCurrentStrengthUpgrade{
    "ClashModeCharacterCurrentStrengthUpgrade", ClashModeCharacterStrengthIncreaseValue[0]};
inline constexpr auto ClashModeBossSkinSelectedID =
    Saved<int>("ClashModeBossSkinSelectedID", 1).Within(0, kLastBossSkin);
inline constexpr auto ClashModeCreepSkinSelectedID =
    Saved<int>("ClashModeCreepSkinSelectedID", 1).Within(1, kLastCreepSkin);
inline constexpr Saved<bool> ClashModeTutorialAttack{"ClashModeTutorialAttack"};
inline constexpr Saved<bool> ClashModeTutorialUpgrade{"ClashModeTutorialUpgrade"};

// Arena.

inline constexpr Saved<int> ArenaLevelUnlocked{"ArenaLevelUnlocked", 1};
/// How many levels have been completed in order, and the index of the one to build next.
inline constexpr auto ArenaCurrentLevel =
    Saved<int>("ArenaCurrentLevel").Within(0, kLevelLimit).Raising(ArenaLevelUnlocked);
inline constexpr auto ArenaIndexLevel = Saved<int>("ArenaIndexLevel").Within(0, kLevelLimit);
inline constexpr Saved<int> HintArena{"HintArena", 3};
inline constexpr auto ArenaBossSkinSelectedID =
    Saved<int>("ArenaBossSkinSelectedID", 1).Within(0, kLastBossSkin);
/// The weapon that was offered last; -1 is none.
inline constexpr auto ArenaLastWeaponIdShow = Saved<int>("ArenaLastWeaponIdShow", -1).Within(0, kLastWeapon);
inline constexpr Saved<bool> ArenaTutorialLevel1{"ArenaTutorialLevel1"};

// Tsunami.

/// The best times, separated by ";".
inline constexpr Saved<std::string> RankTsunami{"RankTsunami"};
inline constexpr Saved<int> TotalPerfect{"TotalPerfect"};
inline constexpr Saved<int> TotalKill{"TotalKill"};
inline constexpr Saved<int> TotalDestroy{"TotalDestroy"};
inline constexpr Saved<int> TotalHighPower{"TotalHighPower"};

// Part of the profile, but not used by the game.

inline constexpr Saved<float> CollectGold{"collectGold"};
inline constexpr Saved<int> NumberSpin{"NumberSpin"};
inline constexpr Saved<std::string> DaySpin{"DaySpin", "0/0/0"};
inline constexpr Saved<int> ClashModeCurrentGoldEarnStep{"ClashModeCurrentGoldEarnStep"};
inline constexpr Saved<std::string> SceneBeforeOpen{"SceneBeforeOpen"};

}  // namespace ember::GameConfig
