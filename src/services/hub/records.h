#pragma once

#include <numeric>
#include <string>
#include <vector>

// The remote records. Field names are their JSON keys, and initial values their built-in defaults. A record
// with a `Flaw` says there what would trip up its readers; it is empty for a sound one.

namespace ember {

struct GameRemote {
    std::vector<int> RescueSkinList{3, 1, 4, 6, 8};
    float MagnetTime = 90;
    /// The first level whose win brings an interstitial.
    float LevelShowInter = 2;
    float RandomCost = 10000;
    /// The price of each random skin in turn.
    std::vector<int> RandomCostList{20000, 30000, 40000, 50000, 60000, 70000, 80000};
    float RequestCoinCount = 1500;
    /// Of an upgrade in the clash mode.
    float ArenaUpgradePrice = 3000;
    bool UseFreeSpin = true;
    bool UseAdsInGameMessage = true;
    bool FreeLotteryFirstTime = true;
    int AddHeartOnRevive = 3;
    float ArenaHintWithCoinPrice = 10000;
    int firstDailyRewardLevel = 3;
    int DefaultBlood = 0;

    static void Describe(auto& schema) {
        schema.Field("RescueSkinList", &GameRemote::RescueSkinList)
            .Field("MagnetTime", &GameRemote::MagnetTime)
            .Field("LevelShowInter", &GameRemote::LevelShowInter)
            .Field("RandomCost", &GameRemote::RandomCost)
            .Field("RandomCostList", &GameRemote::RandomCostList)
            .Field("RequestCoinCount", &GameRemote::RequestCoinCount)
            .Field("ArenaUpgradePrice", &GameRemote::ArenaUpgradePrice)
            .Field("UseFreeSpin", &GameRemote::UseFreeSpin)
            .Field("UseAdsInGameMessage", &GameRemote::UseAdsInGameMessage)
            .Field("FreeLotteryFirstTime", &GameRemote::FreeLotteryFirstTime)
            .Field("AddHeartOnRevive", &GameRemote::AddHeartOnRevive)
            .Field("ArenaHintWithCoinPrice", &GameRemote::ArenaHintWithCoinPrice)
            .Field("firstDailyRewardLevel", &GameRemote::firstDailyRewardLevel)
            .Field("DefaultBlood", &GameRemote::DefaultBlood);
    }
    std::string Flaw() const;
};

struct HomeRemote {
    int levelShowMultipleAds = 1;
    int levelAutoForcusSkin = 1;
    int levelShowLottery = 1;
    int comboSkinCount = 3;
    bool showDailyRewardButtonHome = false;
    bool showDailyBoosterButtonHome = false;

    static void Describe(auto& schema) {
        schema.Field("levelShowMultipleAds", &HomeRemote::levelShowMultipleAds)
            .Field("levelAutoForcusSkin", &HomeRemote::levelAutoForcusSkin)
            .Field("levelShowLottery", &HomeRemote::levelShowLottery)
            .Field("comboSkinCount", &HomeRemote::comboSkinCount)
            .Field("showDailyRewardButtonHome", &HomeRemote::showDailyRewardButtonHome)
            .Field("showDailyBoosterButtonHome", &HomeRemote::showDailyBoosterButtonHome);
    }
};

struct LevelRemote {
    /// The last level after which the next one follows without the home screen.
    int MergeLevelMax = 0;
    int MinCoinShowDouble = 1000;
    bool AlwaysRevivePopup = false;

    static void Describe(auto& schema) {
        schema.Field("MergeLevelMax", &LevelRemote::MergeLevelMax)
            .Field("MinCoinShowDouble", &LevelRemote::MinCoinShowDouble)
            .Field("AlwaysRevivePopup", &LevelRemote::AlwaysRevivePopup);
    }
};

struct LevelConfigRemote {
    std::vector<int> ListLevel = std::vector<int>(50);

    LevelConfigRemote() { std::iota(ListLevel.begin(), ListLevel.end(), 1); }
    static void Describe(auto& schema) { schema.Field("ListLevel", &LevelConfigRemote::ListLevel); }
    std::string Flaw() const;

    /// The number of the scene that a level is played in: its own, when the list does not reach it.
    int SceneNumberOf(int level) const;
};

struct SkinRemote {
    /// A shorter list of skins leaves the game's own in force.
    static constexpr size_t kLeastRescueSkins = 5;

    std::vector<int> skinRescueDefaults{1, 12, 5, 2, 4, 18, 9, 20, 21, 1, 12};
    std::vector<int> skinRescueLv{5, 14, 24, 34, 44, 54, 64, 74, 84, 94, 104};

    static void Describe(auto& schema) {
        schema.Field("skinRescueDefaults", &SkinRemote::skinRescueDefaults)
            .Field("skinRescueLv", &SkinRemote::skinRescueLv);
    }
    std::string Flaw() const;
};

struct SkinShopRemote {
    bool isUsePersonalShop = true;
    bool isUseLevelShop = true;
    /// Weapons are offered and collected.
    bool isUseSkillShop = true;
    /// The skins of the personal shop, and in step with them how many ads each costs.
    std::vector<int> skinIndex{6, 7, 8, 9, 10, 11, 15, 3, 13, 14, 15, 16, 17, 19, 22, 23};
    std::vector<int> skinPercent{4, 3, 3, 5, 4, 4, 5, 6, 6, 5, 6, 4, 5, 6, 6, 4};

    static void Describe(auto& schema) {
        schema.Field("isUsePersonalShop", &SkinShopRemote::isUsePersonalShop)
            .Field("isUseLevelShop", &SkinShopRemote::isUseLevelShop)
            .Field("isUseSkillShop", &SkinShopRemote::isUseSkillShop)
            .Field("skinIndex", &SkinShopRemote::skinIndex)
            .Field("skinPercent", &SkinShopRemote::skinPercent);
    }
    std::string Flaw() const;
};

/// The sectors of the lucky wheel.
struct SpinConfigRemote {
    static constexpr size_t kSectors = 8;

    std::vector<int> listPercentageSpin{5, 28, 1, 24, 13, 1, 18, 10};
    std::vector<int> listValueSpin{7000, 1, 10000, 2, 5000, 10000, 4000, 4};
    std::vector<int> listTypeSpin{5, 1, 4, 1, 0, 3, 0, 1};

    static void Describe(auto& schema) {
        schema.Field("listPercentageSpin", &SpinConfigRemote::listPercentageSpin)
            .Field("listValueSpin", &SpinConfigRemote::listValueSpin)
            .Field("listTypeSpin", &SpinConfigRemote::listTypeSpin);
    }
    std::string Flaw() const;
};

struct EngageData {
    bool isChurn = false;
    bool isAppremove = false;
    bool isRewardHigher7 = false;
    bool isRewardLower4 = false;

    static void Describe(auto& schema) {
        schema.Field("isChurn", &EngageData::isChurn)
            .Field("isAppremove", &EngageData::isAppremove)
            .Field("isRewardHigher7", &EngageData::isRewardHigher7)
            .Field("isRewardLower4", &EngageData::isRewardLower4);
    }
};

struct BannerConfig {
    bool inGameBanner = false;
    bool inUIBanner = false;
    bool inArenaBanner = false;
    bool useBanner = false;

    static void Describe(auto& schema) {
        schema.Field("inGameBanner", &BannerConfig::inGameBanner)
            .Field("inUIBanner", &BannerConfig::inUIBanner)
            .Field("inArenaBanner", &BannerConfig::inArenaBanner)
            .Field("useBanner", &BannerConfig::useBanner);
    }
};

struct WordInGame {
    std::vector<std::string> ListWordInGame{"KILLER",       "ZENDROVE",  "AMBROLIX", "BEST",
                                            "PERFECT",      "COOL",      "STAR",     "TWINKLE",
                                            "PROFESSIONAL", "PEWPEWPEW", "BUBBLE"};

    static void Describe(auto& schema) { schema.Field("ListWordInGame", &WordInGame::ListWordInGame); }
    std::string Flaw() const;
};

enum class AdContentRating { None, G, PG, T, MA };

/// Which build the configuration is meant for, and how its ads are run.
struct ApiInfor {
    bool IsEnableDebug = false;
    /// The newest version, and what is new in it.
    int versionCode = 0;
    std::string whatNewVersion;
    std::string BundleId;
    /// The publisher's page in the app market.
    std::string StoreLink;
    bool IsUseBanner = false;
    bool IsUseInterstitial = false;
    bool IsUseReward = false;
    std::string AppName;
    std::string AppId;
    std::string MediationSDKKey;
    bool isMuted = false;
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardId;
    /// Seconds between interstitials, and of the veil before a full-screen ad.
    int InterstitialInterval = 60;
    float TimeLoading = 2;
    float dollarToVnd = 22500;
    int NumTryLoad = 0;
    std::vector<std::string> TestDevices;
    std::vector<std::string> KeyWords;
    ember::AdContentRating AdContentRating = ember::AdContentRating::None;

    static void Describe(auto& schema) {
        schema.Field("IsEnableDebug", &ApiInfor::IsEnableDebug)
            .Field("versionCode", &ApiInfor::versionCode)
            .Field("whatNewVersion", &ApiInfor::whatNewVersion)
            .Field("BundleId", &ApiInfor::BundleId)
            .Field("StoreLink", &ApiInfor::StoreLink)
            .Field("IsUseBanner", &ApiInfor::IsUseBanner)
            .Field("IsUseInterstitial", &ApiInfor::IsUseInterstitial)
            .Field("IsUseReward", &ApiInfor::IsUseReward)
            .Field("AppName", &ApiInfor::AppName)
            .Field("AppId", &ApiInfor::AppId)
            .Field("MediationSDKKey", &ApiInfor::MediationSDKKey)
            .Field("isMuted", &ApiInfor::isMuted)
            .Field("BannerId", &ApiInfor::BannerId)
            .Field("InterstitialId", &ApiInfor::InterstitialId)
            .Field("RewardId", &ApiInfor::RewardId)
            .Field("InterstitialInterval", &ApiInfor::InterstitialInterval)
            .Field("TimeLoading", &ApiInfor::TimeLoading)
            .Field("dollarToVnd", &ApiInfor::dollarToVnd)
            .Field("NumTryLoad", &ApiInfor::NumTryLoad)
            .Field("TestDevices", &ApiInfor::TestDevices)
            .Field("KeyWords", &ApiInfor::KeyWords)
            .Field("AdContentRating", &ApiInfor::AdContentRating);
    }
    std::string Flaw() const;
};

}  // namespace ember
