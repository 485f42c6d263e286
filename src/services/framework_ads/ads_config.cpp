/*
 * Turns the ad settings asset into the units and placements that the ad stack works with. Load
 * reads the asset through the two Describe schemas; UnitsOf and PlacementsOf then pick a kind's
 * raw text, and callers split it with ListEntries. Nothing split is kept, so each call works from
 * the text again.
 */
#include "services/framework_ads/ads_config.h"

#include "engine/core/text.h"
#include "engine/data/assets.h"

namespace ember::AFramework::Ads {
namespace {

constexpr std::string_view kAsset = "config/AdsConfig.yaml";

// UnitsOf and PlacementsOf return references, so their empty result needs an object that outlives
// the call.
const std::string& NoText() {
    static const std::string none;
    return none;
}

}  // namespace

std::vector<std::string> ListEntries(std::string_view text) {
    // Guarantees no entries for an empty text, whatever Split makes of one; UpdateDownloadList
    // relies on this to skip kinds without units.
    if (text.empty()) return {};
    std::vector<std::string> entries;
    // Positions matter to callers: "shop;u1;map;u2" must keep its units at 1 and 3, so entries are
    // not filtered here.
    for (const std::string_view entry : Split(text, ';')) entries.emplace_back(entry);
    return entries;
}

void PlatformConfig::Describe(Schema<PlatformConfig>& schema) {
    schema.Field("LoadMultipleAds", &PlatformConfig::LoadMultipleAds)
        .Field("BannerlId", &PlatformConfig::BannerlId)
        .Field("InterstitialId", &PlatformConfig::InterstitialId)
        .Field("RewardedVideoId", &PlatformConfig::RewardedVideoId)
        .Field("OfferWallId", &PlatformConfig::OfferWallId)
        .Field("BannerAdPlacementConfig", &PlatformConfig::BannerAdPlacementConfig)
        .Field("InterstitialAdPlacementConfig", &PlatformConfig::InterstitialAdPlacementConfig)
        .Field("RewardAdPlacementConfig", &PlatformConfig::RewardAdPlacementConfig)
        .Field("OfferWallPlacementConfig", &PlatformConfig::OfferWallPlacementConfig);
}

const std::string& PlatformConfig::UnitsOf(AdsType type) const {
    switch (type) {
        case AdsType::Banner: return BannerlId;
        case AdsType::Interstitial: return InterstitialId;
        case AdsType::RewardedVideo: return RewardedVideoId;
        case AdsType::OfferWall: return OfferWallId;
        // InterstitialRewardedVideo and NUM end here, and their text splits into no entries.
        default: return NoText();
    }
}

const std::string& PlatformConfig::PlacementsOf(AdsType type) const {
    switch (type) {
        case AdsType::Banner: return BannerAdPlacementConfig;
        case AdsType::Interstitial: return InterstitialAdPlacementConfig;
        case AdsType::RewardedVideo: return RewardAdPlacementConfig;
        case AdsType::OfferWall: return OfferWallPlacementConfig;
        default: return NoText();
    }
}

void BaseAdapterConfig::Describe(Schema<BaseAdapterConfig>& schema) {
    schema.Field("AdsErrorRetryInterval", &BaseAdapterConfig::AdsErrorRetryInterval)
        .Field("AdsDownloadTimeout", &BaseAdapterConfig::AdsDownloadTimeout)
        .Field("Android", &BaseAdapterConfig::Android);
}

std::optional<BaseAdapterConfig> BaseAdapterConfig::Load() {
    const std::string asset(kAsset);
    if (!Assets::Find(asset)) return std::nullopt;
    return Assets::ReadYaml(asset).As<BaseAdapterConfig>();
}

}  // namespace ember::AFramework::Ads
