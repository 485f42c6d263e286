#pragma once

#include <map>

#include "frame/singleton.h"
#include "frame/utilities.h"
#include "services/framework_ads/base_ads_adapter.h"
#include "services/hub/records.h"

namespace ember::AFramework::Ads {

/// The service framework's own ad stack, over the same ad network as the hub's. The game carries it but
/// never starts it: its ads go through `MediationManager`.
///
/// Each request that takes a callback answers it exactly once, maybe inside the call. Placements name units
/// in the asset "AdsConfig"; a placement that it does not name uses the default unit.
class AdsManager final : public FrameworkSingleton<AdsManager> {
public:
    bool AutoStartAdThread = true;
    bool _UseInterstitialForRewardAd = false;
    std::array<bool, kAdsTypeCount> SupportAdsType{};

    static inline constinit ClassWide<Signal<bool>> EventOnBannerAdsChanged;
    static inline constinit ClassWide<Signal<bool>> EventOnInterstitialAdsChanged;
    static inline constinit ClassWide<Signal<bool>> EventOnRewardAdsChanged;
    static inline constinit ClassWide<Signal<bool>> EventOnOfferWallChanged;
    static inline constinit ClassWide<Signal<>> EventOnFullScreenAdsShown;

    /// Once; later calls do nothing.
    void Init(const ApiInfor& record);
    void UpdateAdThread();
    bool IsInited() const { return mInited; }

    void SetBannerPosition(BannerPosition position);
    void ShowBanner(BannerPosition position);
    void HideBanner();

    /// Paced by the record's interval, counted in game time from the launch on: the first comes only after
    /// it.
    bool ShowInterstitial(const Callback<bool>& callback, const std::string& reason,
                          const std::string& placement);
    bool CanShowFull() const;
    /// Unless `rewardedOnly`, an interstitial stands in for a missing rewarded ad where the stack allows it.
    bool ShowRewardVideo(const Callback<bool>& callback, const std::string& location, int itemType,
                         const std::string& placement, bool rewardedOnly);
    void ShowOfferWall(const std::string& location, const std::string& placement);
    void CheckOfferwallReward();

    virtual bool IsInterstitialAvailabie(const std::string& placement);
    virtual bool IsRewardAvailable(const std::string& location, const std::string& placement,
                                   bool rewardedOnly);
    virtual bool IsOfferWallAvailable(const std::string& location, const std::string& placement);
    bool IsFullscreenAdShowing() const { return _Adapter && _Adapter->FullscreenAdShowing(); }
    /// Below 0: the asset's timeout holds.
    float GetAdsDownloadTimeout() const { return -1; }
    bool IsAdEnabled(AdsType type) const;
    virtual bool IsSafeState() { return true; }
    virtual void OnRewardAdsViewed() {}

private:
    using Placements = std::map<std::string, std::string, std::less<>>;

    void CreateAdapter();
    void ReadPlacements();
    Routine StartWhenInited();
    /// The unit of a placement of that kind; empty for the default one.
    std::string UnitOf(AdsType type, const std::string& placement) const;
    bool IsOnline() const { return _Adapter && Utility::HasInternet(); }

    std::optional<BaseAdapterConfig> CurrentConfig;
    Ref<BaseAdsAdapter> _Adapter;
    bool mInited = false;
    /// By kind: banner, interstitial, rewarded and offer wall.
    std::array<Placements, kAdsTypeCount> mPlacements;
    ApiInfor _apiInfor;
    double _lastTimeShowInterstitial = 0;
};

}  // namespace ember::AFramework::Ads
