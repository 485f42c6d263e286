#pragma once

#include <map>
#include <memory>

#include "engine/script.h"
#include "services/framework_ads/ad_status_handler.h"

namespace ember::AFramework::Ads {

/// The answers owed for one full-screen ad: one request's, and any that joined it.
class AdCallbacks {
public:
    void Set(Callback<bool> callback) { callbacks = {std::move(callback)}; }
    void Add(Callback<bool> callback) { callbacks.push_back(std::move(callback)); }
    /// Answers each once, and forgets them.
    void Answer(bool result);

private:
    std::vector<Callback<bool>> callbacks;
};

/// Keeps ads of every unit loaded in the background, the default units first, and shows them. This base
/// knows no network: it loads nothing, and shows nothing.
class BaseAdsAdapter : public Component {
public:
    /// Seconds of game time that an ad must have been ready before it is offered.
    static constexpr float AdsAvailableSafeTime = 1;
    /// Added to the retry interval after the first, second, third and any later failure in a row.
    static constexpr std::array<float, 4> sAdsErrorDelayTime{0, 2, 4, 6};

    /// What the adapter may say of a change in its default units; nothing says anything yet.
    Signal<bool> bannerChanged;
    Signal<bool> interstitialChanged;
    Signal<bool> rewardChanged;
    Signal<bool> offerWallChanged;

    bool IsInited() const { return mInited; }

    virtual void Init(const std::optional<BaseAdapterConfig>& config);
    /// Starts loading ads, once.
    virtual void StartAdsThread();
    virtual void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
    virtual void ShowAdsBanner() { mBannerAdVisibility = true; }
    virtual void HideAdsBanner() { mBannerAdVisibility = false; }
    /// True when the ad is on its way; the callback hears how it ended. An empty unit is any default one.
    virtual bool ShowAdsInterstitial(Callback<bool> callback, const std::string& unit);
    virtual bool ShowAdsReward(Callback<bool> callback, const std::string& unit);
    virtual bool ShowOfferWall(const std::string& /*placement*/) { return false; }
    virtual void CheckOfferwallReward() {}
    virtual bool IsInterstitialAdAvailable(const std::string& unit) {
        return IsAdAvailable(AdsType::Interstitial, unit);
    }
    virtual bool IsRewardAdAvailable(const std::string& unit) {
        return IsAdAvailable(AdsType::RewardedVideo, unit);
    }
    virtual bool IsOfferWallAvailable(const std::string& unit) {
        return IsAdAvailable(AdsType::OfferWall, unit);
    }
    /// Ready for at least the safe time; an empty unit is any default one of that kind.
    bool IsAdAvailable(AdsType type, const std::string& unit);
    virtual void SetCustomUserId(const std::string& /*id*/) {}

    void AddInterstitialCallback(Callback<bool> callback) {
        mInterstitialAdCallback.Add(std::move(callback));
    }
    void AddRewardCallback(Callback<bool> callback) { mRewardAdCallback.Add(std::move(callback)); }
    bool FullscreenAdShowing() const { return mFullScreenAdShowing || mCurrentFullscreenAd; }
    /// Gives up the load under way of that kind.
    void ForceFreeCurrentDownload(AdsType type);

protected:
    virtual std::unique_ptr<AdStatusHandler> CreateAdHandler(AdsType type, const std::string& unit);
    /// Makes the handlers of the units, in the order in which they are loaded.
    virtual void UpdateDownloadList();
    virtual void DownloadAd(AdStatusHandler& handler);
    /// The network's answer to the load of that kind under way.
    virtual void AdDownloadCallback(AdsType type, bool result, const std::string& message);

    AdStatusHandler* HandlerOf(const std::string& unit) const;
    std::vector<AdStatusHandler*>& DefaultListOf(AdsType type) { return mDefaultAdLists[IndexOf(type)]; }
    AdStatusHandler* FirstDefault(AdsType type);
    AdStatusHandler*& CurrentDownload(AdsType type) { return mCurrentDownloadArray[IndexOf(type)]; }

    bool mInited = false;
    std::optional<BaseAdapterConfig> mConfig;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
    AdCallbacks mRewardAdCallback;
    AdCallbacks mInterstitialAdCallback;
    bool mBannerAdVisibility = false;
    bool mFullScreenAdShowing = false;
    AdStatusHandler* mCurrentFullscreenAd = nullptr;

private:
    void AddHandler(AdsType type, const std::string& unit, bool isHighPriority, bool isDefault);
    using ListOf = const std::string& (PlatformConfig::*)(AdsType) const;
    /// Round by round, the entry at `first`, `first + step` and so on of each kind's list, as low priorities.
    void AddInRounds(ListOf listOf, size_t first, size_t step, bool isDefault);
    Routine LoadAds(AdsType type, float delay);
    /// Waits for the load that it starts, and for the pause after a failure.
    Routine Load(AdStatusHandler* handler, int* errorsInARow);
    /// Each scan of the low-priority units starts one further on than the last.
    AdStatusHandler* PickDownload(const std::vector<AdStatusHandler*>& high,
                                  const std::vector<AdStatusHandler*>& low, AdStatusHandler* last,
                                  size_t& scans);

    TaskId mAdsThreadHolder = TaskId::None;
    std::map<std::string, std::unique_ptr<AdStatusHandler>, std::less<>> mAdDownloadHandler;
    std::vector<AdStatusHandler*> mAdHighPriorityList;
    std::vector<AdStatusHandler*> mAdLowPriorityList;
    /// By kind: the banner, interstitial, rewarded and offer-wall units that serve where none is named.
    std::array<std::vector<AdStatusHandler*>, kAdsTypeCount> mDefaultAdLists;
    std::array<AdsLoadState, kAdsTypeCount> mAdsLoadStateArray{};
    std::array<AdStatusHandler*, kAdsTypeCount> mCurrentDownloadArray{};
};

}  // namespace ember::AFramework::Ads
