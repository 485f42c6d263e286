#pragma once

// What analytics events speak of. They carry these names, never the numbers.

namespace ember {

/// The step of a rewarded offer.
enum class RewardType { Request, Impression, Completed, Cancel };

/// How a skin or a weapon was met.
enum class SkinType { Try, TrySkinPopup, Get, GetFreeStart, Use, Buy, GetProgress };

// clang-format off

/// The screen of a followed button.
enum class ChannelID {
    RevivePopup, Home, Game, PausePopup, SkinShop, DailyReward, RequestCoin, ShopPopup, SpinPopup,
    PersonalShop, LotteryPopup, ClashMode, ChestPopup, SpecialSkin, ChooseMoreMode, ArenaMode
};

/// The placement of a rewarded ad.
enum class RewardID {
    X2Bonus, Revive, SkipInGame, SkipInHome, LiveInHome, CoinInHome, CoinInRequest, GetSkinInShop,
    GetSkinInNewSkin, LiveInGame, ClaimDailyX2, MagnetGame, TrySkinInHome, TrySkinInGame, TrySkinInShop,
    GetSkinInHome, ClaimSkinDaily, MagnetInHome, StartSpin, X2SpinReward, GetSkinSpin, AddAdsCount,
    OpenBoxLottery, ClashModeUpgrade, X2CoinClashModeLose, GetRewardClashModeWin, TryWeaponInShop,
    OpenBoxAdsWordCompleted, X2RewardWordCompleted, GetMoreKeyChest, x2RewardArenaCompleted, TrySkinPopup,
    GetHintArena, SkipLevelArena, GetRewardArena, GetSwordInNewSword, GetSkinInComboSkin, GetSkillInShop,
    GetSkinBooster, GetHeartBooster, GetMagnetBooster, GetSpecialSkin
};

enum class ButtonID {
    SpecialPack, GetSkinInNewSkin, PlayGame, TapToPlay, SelectSkin, ClosePopup, RequestRandom, StartRandom,
    X2Bonus = 9, Revive, SkipInGame, SkipInHome, LiveInHome, CoinInHome, CoinInRequest, GetSkinInShop,
    LiveInGame, MagnetGame, TrySkinInHome, TrySkinInShop, GetSkinInHome, ClaimSkinDaily, SkinButton,
    ShopButton, ClaimDaily = 30, ClaimDailyX2, ClaimDailySkin, DenyRate, YesRate, PauseGame, GoHome, Replay,
    CloseNewSkinPopup, MagnetInHome, SpinIcon, StartSpin, X2SpinReward, GetSkinSpin, DenyRewardSpin,
    GetSkinProgres, IncreaseAds, PersonalSkin, OpenBoxLottery, ClashMode, FightClash, UpgradeWithCoin,
    UpgradeWithAds, GetRewardInWinPopup, X2RewardInFailedPopup, SelectLevel, GetMoreKeyChest, TrySkinPopup,
    GetSwordInNewSword, GetSkinInComboSkin, ArenaOldMode, ArenaNewMode, DailyReward, HintMainArena,
    ReplayMainArena, MoreHintArenaWithCoin, MoreHintArenaWithAds, BackArenaToHome, SkipLevelArena,
    X2RewardWinArena, TryAgainArena, GetSpecialSkin
};

/// Each stands for the token in the setting "attribution.NAME", or else for its own name.
enum class AttributionEventToken {
    inter_click, inter_impression, reward_click, reward_completed, reward_impression, lv5_completed,
    lv10_completed, lv15_completed, lv20_completed, lv25_completed, lv30_completed, lv50_completed,
    lv75_completed, lv100_completed, lv1_completed, lv1_start, first_open, inter_impression_5,
    reward_impression_4
};

// clang-format on

}  // namespace ember
