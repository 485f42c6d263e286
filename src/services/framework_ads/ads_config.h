#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/schema.h"

namespace ember::AFramework::Ads {

/// `NUM` counts the others, and also stands for all of them.
enum class AdsType { Banner, Interstitial, RewardedVideo, InterstitialRewardedVideo, OfferWall, NUM };
enum class AdsLoadState { Idle, Downloading, Loaded, Error };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

inline constexpr size_t kAdsTypeCount = static_cast<size_t>(AdsType::NUM);
/// The kinds that have units, in the order in which their units are loaded.
inline constexpr std::array kLoadOrder{AdsType::RewardedVideo, AdsType::OfferWall, AdsType::Interstitial,
                                       AdsType::Banner};

inline size_t IndexOf(AdsType type) { return static_cast<size_t>(type); }

/// The entries of a text such as "first;second", in their places; none for an empty text.
std::vector<std::string> ListEntries(std::string_view text);

/// The ad units of one platform. A list of units is separated by ";" and starts with the default unit; a list
/// of placements pairs each placement with a unit: "placement;unit;placement;unit".
struct PlatformConfig {
    /// One loading routine for each kind, rather than one for all.
    bool LoadMultipleAds = true;
    std::string BannerlId;
    std::string InterstitialId;
    std::string RewardedVideoId;
    std::string OfferWallId;
    std::string BannerAdPlacementConfig;
    std::string InterstitialAdPlacementConfig;
    std::string RewardAdPlacementConfig;
    std::string OfferWallPlacementConfig;

    static void Describe(Schema<PlatformConfig>& schema);

    /// Empty for a kind without units.
    const std::string& UnitsOf(AdsType type) const;
    const std::string& PlacementsOf(AdsType type) const;
};

/// The design-time settings of the framework's ad stack: the asset "AdsConfig".
struct BaseAdapterConfig {
    /// Seconds before a failed load is tried again, to which a growing delay is added.
    float AdsErrorRetryInterval = 3;
    /// Seconds of game time that a load may take.
    float AdsDownloadTimeout = 30;
    PlatformConfig Android;

    static void Describe(Schema<BaseAdapterConfig>& schema);
    /// Nothing when the game has no such asset; an asset that does not read throws a `Fault`.
    static std::optional<BaseAdapterConfig> Load();

    const PlatformConfig& Platform() const { return Android; }
};

}  // namespace ember::AFramework::Ads
