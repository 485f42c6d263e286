#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/class_wide.h"
#include "engine/core/color.h"

// The game's tables and switches. Those that are `ClassWide` are replaced by the remote records.

namespace ember::GameConfig {

// Skins and weapons.

inline constexpr int kLastSkin = 25;
inline constexpr int kLastWeapon = 11;
/// How far the searches for any locked skin go; they leave out the last one.
inline constexpr int skinCount = 25;
inline constexpr int WeponCount = 12;

inline constexpr std::array skinPremiumDefaults{0, 14, 17, 3, 13, 16, 24, 25};
inline constexpr std::array skinCoinDefaults{6, 7, 8, 10, 11, 15, 23, 22, 19};
inline constexpr std::array skinWeaponDefaults{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr std::array weaponInSpin{7, 9, 10, 11, 6};
inline constexpr std::array SkinCost{0, 10000, 20000, 30000, 40000, 50000, 60000, 70000, 10000};

/// The skins that are rescued from cages, and in step with them the level from which each can be had.
extern constinit ClassWide<std::vector<int>> skinRescueDefaults;
extern constinit ClassWide<std::vector<int>> skinRescueLv;

/// The pairs of the home showcase.
inline constexpr std::array ListSkinShow{13, 18, 21, 15, 20, 16, 5,  19, 6, 7, 9, 17,
                                         14, 2,  23, 3,  8,  11, 10, 22, 4, 1, 12};
inline constexpr std::array ListWeponShow{3,  3,  6,  6, 6, 7, 7, 8, 9, 9, 9, 10,
                                          10, 11, 11, 1, 1, 2, 2, 4, 4, 5, 5};
/// The longest pause between the showcase's attacks, in seconds.
inline constexpr float TimperRandomNextAnimAttack = 6.5f;

// Classic levels.

inline constexpr int totalLevel = 100;
inline constexpr bool useModeBoom = true;
inline constexpr bool useSlowOnAttack = true;
/// The camera's intro, from level 2 to `MaxLevelShowCameZoom`.
inline constexpr bool useCameraFollow = true;
inline constexpr int MaxLevelShowCameZoom = 8;
inline constexpr int coinValue = 100;
inline constexpr int SkipPrice = 300;
inline constexpr int StaminaCost = 1;

/// 1 is green.
inline constinit ClassWide<int> DefaultBlood{1};
inline constexpr Color redBloodColor = Color::Hex(0xd60000);
inline constexpr Color greenBloodColor = Color::Hex(0x74fd1a);

/// The words that are collected letter by letter.
extern constinit ClassWide<std::vector<std::string>> ListWordInGame;

// Rewards.

inline constexpr int firstDailyRewardLevel = 4;
/// By day; 0 where the day gives a skin or a weapon.
inline constexpr std::array DailyReward{4000, 0, 0, 4, 0, 0, 20000, 10};
inline constexpr int coinDailyIfUnlockSkin = 5000;
inline constexpr std::array CountRewardAdsSkinLottery{0, 10, 20};
inline constexpr int HeartAdReward = 2;
inline constexpr int Gold1InPig = 40000;
inline constexpr int GoldFullInPig = 50000;
inline constexpr int TimeReward = 5;        // minutes
inline constexpr int TimeResetSpin = 2;     // hours between free spins
inline constexpr int TimeTotalSpecial = 1;  // hours of the special pack's offer

inline constexpr bool CanShowTutorial = true;
inline constexpr bool CanShowTutorialSpin = true;
inline constexpr bool CanShowTutorialGift = true;
inline constexpr bool CanShowTutorialArena = true;

// Clash.

inline constexpr std::array ClashModeStrengthCharacterGameLv1{2, 5};
inline constexpr std::array ClashModeStrengthEnemyGameLv1{1, 2, 3, 4, 6};
inline constexpr std::array ClashModeCharacterStrengthIncreaseValue{10, 20};
inline constexpr std::array ClashModeEnemyStrengthIncreaseValue{2, 8};
inline constexpr std::array CoinAdsRewardWinClashMode{10000, 15000};
inline constexpr std::array ClashModeCoinWinOneWave{200, 300, 400, 500, 600, 700, 800};
inline constexpr std::array ClashModeMinAndMaxWaveOfLevel{4, 11};

// Arena.

inline constexpr int ValueHintBuyWithCoin = 2;
inline constexpr int ValueHintBuyWithAds = 3;
inline constexpr std::array CoinEarnEnemyArena{100, 150, 200, 250, 300};
inline constexpr std::array CoinEarnBossArena{1000, 1500, 2000};

}  // namespace ember::GameConfig
