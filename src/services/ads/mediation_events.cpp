/*
 * Handles what the ad network reports about banners, interstitials and rewarded videos.
 * `Subscribe` connects the handlers, which log and count the events, mute the game while an ad is
 * up, request the next ad and move the `Showing` of their kind along. A showing that ends is
 * answered through `FinishOpened`. `Open` in the manager watches the same state and, when the
 * network stays silent, has these handlers called in its place.
 */
#include "engine/audio/audio.h"
#include "frame/profile/saved.h"
#include "services/ads/mediation_manager.h"
#include "services/analytics/analytics_service.h"

namespace ember {
namespace {

using AnalyticsService::LogEvent;
using AnalyticsService::TrackAttributionEvent;
using enum AttributionEventToken;

constexpr Saved<float> totalInterRev{"totalInterRev"};
constexpr Saved<float> totalRewardRev{"totalRewardRev"};
constexpr Saved<float> totalAdsRev{"totalAdsRev"};

/// The display in a launch that is reported to attribution once more.
constexpr int kMilestoneDisplay = 4;
constexpr int kMaxRetryDoublings = 6;

void LogHandled(std::string_view handler, const AdReport& ad) {
    MediationManager::AdLog(fmt::format("{}: {}", handler, ad.unit));
}

}  // namespace

// `Init` calls this before it starts the network, so the handlers are in place when the first
// reports come.
void MediationManager::Subscribe() {
    using Self = MediationManager;

    AdEvents& banners = AdNetwork::Events(AdKind::Banner);
    banners.loaded.Add({this, &Self::HandleOnBannerAdLoadedEvent});
    banners.loadFailed.Add({this, &Self::HandleOnBannerAdLoadFailedEvent});
    banners.clicked.Add({this, &Self::HandleOnBannerAdClickedEvent});

    AdEvents& interstitials = AdNetwork::Events(AdKind::Interstitial);
    interstitials.loaded.Add({this, &Self::HandleOnInterstitialLoadedEvent});
    interstitials.loadFailed.Add({this, &Self::HandleOnInterstitialLoadFailedEvent});
    interstitials.displayed.Add({this, &Self::HandleOnInterstitialDisplayedEvent});
    interstitials.displayFailed.Add({this, &Self::HandleOnInterstitialAdFailedToDisplayEvent});
    interstitials.clicked.Add({this, &Self::HandleOnInterstitialClickedEvent});
    interstitials.hidden.Add({this, &Self::HandleOnInterstitialHiddenEvent});
    interstitials.paid.Add({this, &Self::HandleOnInterstitialPaidEvent});

    AdEvents& videos = AdNetwork::Events(AdKind::Rewarded);
    videos.loaded.Add({this, &Self::HandleOnRewardedAdLoadedEvent});
    videos.loadFailed.Add({this, &Self::HandleOnRewardedAdLoadFailedEvent});
    videos.displayed.Add({this, &Self::HandleOnRewardedAdDisplayedEvent});
    videos.displayFailed.Add({this, &Self::HandleOnRewardedAdFailedToDisplayEvent});
    videos.clicked.Add({this, &Self::HandleOnRewardedAdClickedEvent});
    videos.rewarded.Add({this, &Self::HandleOnRewardedAdReceivedRewardEvent});
    videos.hidden.Add({this, &Self::HandleOnRewardedAdHiddenEvent});
    videos.paid.Add({this, &Self::HandleOnRewardedAdPaidEvent});
}

void MediationManager::HandleOnBannerAdLoadedEvent(const AdReport& ad) {
    isShowingBanner = true;
    LogHandled(__func__, ad);
}

void MediationManager::HandleOnBannerAdClickedEvent(const AdReport& ad) { LogHandled(__func__, ad); }

void MediationManager::HandleOnBannerAdLoadFailedEvent(const AdReport& ad) {
    LoadBanner();
    LogHandled(__func__, ad);
}

void MediationManager::HandleOnInterstitialLoadedEvent(const AdReport& ad) {
    // The next failure starts again from the shortest wait.
    retryAttempt = 0;
    LogHandled(__func__, ad);
}

void MediationManager::HandleOnInterstitialLoadFailedEvent(const AdReport& ad) {
    // The count goes up first, so the waits run 2, 4, 8, 16, 32, 64 and then stay at 64.
    Delay(1 << std::min(++retryAttempt, kMaxRetryDoublings), [this] { LoadInterstitial(); });
    LogHandled(__func__, ad);
}

// Also called by `GiveUp`, when the network has not reported an ad as displayed. The sound is back
// before `FinishOpened` runs the caller's callback.
void MediationManager::HandleOnInterstitialAdFailedToDisplayEvent(const AdReport& ad) {
    LogEvent("Inter_FailedToDisplay");
    LoadInterstitial();
    Audio::SetVolume(1);
    FinishOpened(interstitial, false);
    LogHandled(__func__, ad);
}

void MediationManager::HandleOnInterstitialDisplayedEvent(const AdReport&) {
    // Only an ad being opened moves on, so a late report cannot revive a showing that has ended.
    // `GiveUp` later relies on `OnScreen` to tell a shown ad from a failed one.
    if (interstitial.stage == Stage::Opening) interstitial.stage = Stage::OnScreen;
    // `CanShowFull` measures the interval between interstitials from here, the moment of display,
    // not from when the ad closes.
    _lastTimeShowInterstitial = Time::Now();
    LogEvent("Inter_Impression");
    LogEvent("Ads_Impression");
    TrackAttributionEvent(inter_impression);
    Audio::SetVolume(0);
    // The test is for equality, so the extra event goes out at the fourth display and not at the
    // later ones.
    if (++interCount == kMilestoneDisplay) TrackAttributionEvent(inter_impression_5);
}

void MediationManager::HandleOnInterstitialClickedEvent(const AdReport& ad) {
    LogEvent("Inter_Click");
    LogEvent("Ads_Click");
    TrackAttributionEvent(inter_click);
    LogHandled(__func__, ad);
}

void MediationManager::HandleOnInterstitialHiddenEvent(const AdReport&) {
    Audio::SetVolume(1);
    // An interstitial has nothing to earn, so having been shown and closed counts as success.
    FinishOpened(interstitial, true);
    LoadInterstitial();
}

void MediationManager::HandleOnRewardedAdLoadedEvent(const AdReport& ad) { LogHandled(__func__, ad); }

void MediationManager::HandleOnRewardedAdLoadFailedEvent(const AdReport& ad) {
    LogHandled(__func__, ad);
    LoadRewardVideoAds();
    // Past the veil it is the next ad that has failed, not the one that the player is watching.
    if (rewarded.stage == Stage::Veiled) Finish(rewarded, false);
}

void MediationManager::HandleOnRewardedAdFailedToDisplayEvent(const AdReport& ad) {
    LogHandled(__func__, ad);
    LogEvent("Reward_FailedToDisplay");
    LoadRewardVideoAds();
    Audio::SetVolume(1);
    FinishOpened(rewarded, false);
}

void MediationManager::HandleOnRewardedAdDisplayedEvent(const AdReport& ad) {
    if (rewarded.stage == Stage::Opening) rewarded.stage = Stage::OnScreen;
    LogHandled(__func__, ad);
    Audio::SetVolume(0);
    TrackAttributionEvent(reward_impression);
    LogEvent("Reward_Impression");
    LogEvent("Ads_Impression");
    AnalyticsService::RewardVideoImpression();
    // The next video is requested while this one still plays, which is why a failed load can be
    // reported in the middle of a showing.
    LoadRewardVideoAds();
    if (++rewardedCount == kMilestoneDisplay) TrackAttributionEvent(reward_impression_4);
}

void MediationManager::HandleOnRewardedAdClickedEvent(const AdReport& ad) {
    LogHandled(__func__, ad);
    TrackAttributionEvent(reward_click);
    LogEvent("Reward_Click");
    LogEvent("Ads_Click");
}

void MediationManager::HandleOnRewardedAdReceivedRewardEvent(const AdReport& ad) {
    TrackAttributionEvent(reward_completed);
    LogEvent("Reward_Completed");
    // The reward is just noted here. The caller gets its answer when the video is hidden, so the
    // game does not react behind the ad.
    mHaveRewarded = true;
    LogHandled(__func__, ad);
}

void MediationManager::HandleOnRewardedAdHiddenEvent(const AdReport& ad) {
    LoadRewardVideoAds();
    LogHandled(__func__, ad);
    Audio::SetVolume(1);
    // A video closed before its reward was reported gives false. `Open` clears the flag for each
    // showing, so an earlier reward does not count again.
    FinishOpened(rewarded, mHaveRewarded);
}

// Adds one ad's revenue to the total of its kind and to the overall total. Any kind but Rewarded
// counts as an interstitial.
void MediationManager::AddRevenue(AdKind kind, double revenue) {
    // A negative amount would lower the totals; zero passes and leaves them unchanged, though the
    // events still go out.
    if (revenue < 0) return;
    const bool isRewarded = kind == AdKind::Rewarded;
    const Saved<float>& total = isRewarded ? totalRewardRev : totalInterRev;
    // `Init` takes the rate from its record. At a rate of 25000, a revenue of 0.01 adds 250.
    const float amount = static_cast<float>(revenue) * dollarVnd;
    total += amount;
    totalAdsRev += amount;
    // The events carry the running totals, not the amount of this ad.
    LogEvent(isRewarded ? "reward_revenue" : "inter_revenue", "revenue", total);
    LogEvent("ads_revenue", "revenue", totalAdsRev);
}

}  // namespace ember
