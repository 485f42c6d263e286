#pragma once

#include "platform/online/ad_network.h"
#include "services/framework_ads/base_ads_adapter.h"

namespace ember::AFramework::Ads {

/// The adapter over the ad network. A full-screen ad that neither appears nor fails within 7 s of real time
/// and 90 frames counts as failed, and a reward that comes within a second after its ad has closed still
/// counts.
class MediationAdapter final : public BaseAdsAdapter {
public:
    void Init(const std::optional<BaseAdapterConfig>& config) override;
    void SetMute(bool muted);
    void SetCustomUserId(const std::string& id) override { AdNetwork::SetUserId(id); }

    void SetBannerPosition(BannerPosition position) override;
    void ShowAdsBanner() override;
    void HideAdsBanner() override;
    bool ShowAdsInterstitial(Callback<bool> callback, const std::string& unit) override;
    bool ShowAdsReward(Callback<bool> callback, const std::string& unit) override;

protected:
    std::unique_ptr<AdStatusHandler> CreateAdHandler(AdsType type, const std::string& unit) override;
    void DownloadAd(AdStatusHandler& handler) override;

private:
    using Handler = void (MediationAdapter::*)(const AdReport&);

    void Subscribe();
    void Hear(AdEvents::Event& event, Handler handler);
    void Hear(AdKind kind, AdEvents::Event AdEvents::*event, Handler handler) {
        Hear(AdNetwork::Events(kind).*event, handler);
    }
    /// The unit's handler, or the first default one, if it is ready.
    AdStatusHandler* AvailableHandler(AdsType type, const std::string& unit);
    static std::string_view TimeoutOf(AdKind kind) {
        return kind == AdKind::Rewarded ? "RewardTimeout" : "InterstitialTimeout";
    }
    /// The show of a full-screen ad has begun; the routine waits for the network's word.
    void Open(AdStatusHandler* handler, AdKind kind);
    Routine Timeout(AdKind kind);
    /// Lets the ad on the screen go, and the routines that watch it.
    void Release();

    void OnLoadAnswer(AdsType type, const AdReport& ad, bool result);
    void OnBannerLoaded(const AdReport& ad) { OnLoadAnswer(AdsType::Banner, ad, true); }
    void OnBannerLoadFailed(const AdReport& ad) { OnLoadAnswer(AdsType::Banner, ad, false); }
    void OnInterstitialLoaded(const AdReport& ad) { OnLoadAnswer(AdsType::Interstitial, ad, true); }
    void OnInterstitialLoadFailed(const AdReport& ad) { OnLoadAnswer(AdsType::Interstitial, ad, false); }
    void OnRewardedLoaded(const AdReport& ad) { OnLoadAnswer(AdsType::RewardedVideo, ad, true); }
    void OnRewardedLoadFailed(const AdReport& ad) { OnLoadAnswer(AdsType::RewardedVideo, ad, false); }
    void OnBannerClicked(const AdReport&) {}

    void OnInterstitialDisplayed(const AdReport&);
    void OnInterstitialClicked(const AdReport&);
    void OnInterstitialHidden(const AdReport&) { FinishInterstitial(true); }
    void OnInterstitialDisplayFailed(const AdReport&) { FinishInterstitial(false); }
    void FinishInterstitial(bool result);

    void OnRewardedDisplayed(const AdReport&);
    void OnRewardedReceivedReward(const AdReport&);
    void OnRewardedClicked(const AdReport&);
    void OnRewardedDisplayFailed(const AdReport&);
    void OnRewardedHidden(const AdReport&);
    Routine WaitForReward();
    void FinishReward(bool result);

    bool mIsMuted = false;
    bool mHaveRewarded = false;
    bool isBannerLoaded = false;
};

}  // namespace ember::AFramework::Ads
