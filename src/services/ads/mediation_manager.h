#pragma once

#include "engine/script.h"
#include "platform/online/ad_network.h"
#include "services/hub/records.h"

namespace ember {

/// Runs the ad network for the hub: loads ads, paces interstitials, and reports what becomes of each ad.
class MediationManager final : public Component {
public:
    enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
    enum class AdLogType { Debug, Warning, Error };

    /// How long a request waits for the network's word while no ad is on the screen.
    static constexpr float kMaxSilenceSeconds = 7;

    static void Describe(Schema<MediationManager>& schema);

    void Init(const ApiInfor& record);

    void ShowAdsBanner(BannerPosition position);
    void HideAdsBanner();
    void SetBannerPosition(BannerPosition position);
    static BannerPlace AdapterBannerPosition(BannerPosition position);
    bool IsShowingBanner() const { return isShowingBanner; }

    void ShowAdsInterstitial(Callback<bool> onDone);
    bool IsInterstitialAdAvailable();
    /// The first time it is asked, always; after that, once the interval since the last one has passed.
    bool CanShowFull();

    void ShowAdsReward(Callback<bool> onDone);
    bool IsRewardAdAvailable() const;

    static void AdLog(std::string_view text, AdLogType type = AdLogType::Debug);

private:
    /// How far the showing of a full-screen ad has come.
    enum class Stage { Idle, Veiled, Opening, OnScreen };

    struct Showing {
        Callback<bool> callback;
        Stage stage = Stage::Idle;
        /// Tells this showing from the ones before, whose veil or timeout may still run.
        int number = 0;
    };

    void OnCreate() override;
    void Subscribe();
    void LoadAds();
    void LoadBanner();
    void LoadInterstitial() { AdNetwork::Load(AdKind::Interstitial, interstitialID); }
    void LoadRewardVideoAds() { AdNetwork::Load(AdKind::Rewarded, rewardVideoID); }

    Showing& ShowingOf(AdKind kind) { return kind == AdKind::Rewarded ? rewarded : interstitial; }
    void OpenBehindVeil(AdKind kind);
    Routine Open(AdKind kind, int number);
    /// Acts on the report that the network owes: an ad that was seen is closed, and any other has failed.
    void GiveUp(AdKind kind, const AdReport& ad);
    void FinishOpened(Showing& showing, bool result);
    void Finish(Showing& showing, bool result);
    void AddRevenue(AdKind kind, double revenue);

    void HandleOnBannerAdLoadedEvent(const AdReport& ad);
    void HandleOnBannerAdClickedEvent(const AdReport& ad);
    void HandleOnBannerAdLoadFailedEvent(const AdReport& ad);

    void HandleOnInterstitialLoadedEvent(const AdReport& ad);
    void HandleOnInterstitialLoadFailedEvent(const AdReport& ad);
    void HandleOnInterstitialAdFailedToDisplayEvent(const AdReport& ad);
    void HandleOnInterstitialDisplayedEvent(const AdReport&);
    void HandleOnInterstitialClickedEvent(const AdReport& ad);
    void HandleOnInterstitialHiddenEvent(const AdReport&);
    void HandleOnInterstitialPaidEvent(const AdReport& ad) { AddRevenue(AdKind::Interstitial, ad.revenue); }

    void HandleOnRewardedAdLoadedEvent(const AdReport& ad);
    void HandleOnRewardedAdLoadFailedEvent(const AdReport& ad);
    void HandleOnRewardedAdFailedToDisplayEvent(const AdReport& ad);
    void HandleOnRewardedAdDisplayedEvent(const AdReport& ad);
    void HandleOnRewardedAdClickedEvent(const AdReport& ad);
    void HandleOnRewardedAdReceivedRewardEvent(const AdReport& ad);
    void HandleOnRewardedAdHiddenEvent(const AdReport& ad);
    void HandleOnRewardedAdPaidEvent(const AdReport& ad) { AddRevenue(AdKind::Rewarded, ad.revenue); }

    // From the settings.
    std::string bannerID;
    std::string interstitialID;
    std::string rewardVideoID;
    std::string mediationSDKKey;

    std::string isAdaptiveBanner = "true";
    ApiInfor mApiInfor;
    float dollarVnd = 0;

    BannerPosition mBannerPosition = BannerPosition::Top;
    bool isShowingBanner = false;

    Showing interstitial;
    double _lastTimeShowInterstitial = 0;
    bool startAds = false;
    int retryAttempt = 0;
    int interCount = 0;

    Showing rewarded;
    bool mHaveRewarded = false;
    int rewardedCount = 0;
};

}  // namespace ember
