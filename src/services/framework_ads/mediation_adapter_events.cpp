/*
 * Handles what the network reports about full-screen ads: it logs the event, silences the game
 * while an ad is up and settles the caller's callback. A displayed ad stops its timeout; a hidden
 * or failed one goes through Release and then the finish method of its kind. Rewarded ads may take
 * one more step, because mHaveRewarded decides their answer and can be set after the ad has
 * closed.
 */
#include "engine/audio/audio.h"
#include "services/analytics/analytics_service.h"
#include "services/framework_ads/ads_manager.h"
#include "services/framework_ads/mediation_adapter.h"

namespace ember::AFramework::Ads {
namespace {

using AnalyticsService::LogEvent;
using AnalyticsService::TrackAttributionEvent;
using enum AttributionEventToken;

constexpr float kRewardPatienceSeconds = 1;
constexpr float kRewardLookSeconds = 0.03f;

void OnFullScreen() {
    Audio::SetVolume(0);
    AdsManager::EventOnFullScreenAdsShown->Raise();
}

}  // namespace

void MediationAdapter::OnInterstitialDisplayed(const AdReport&) {
    LogEvent("Inter_Impression");
    TrackAttributionEvent(inter_impression);
    mFullScreenAdShowing = true;
    Stop(TimeoutOf(AdKind::Interstitial));
    OnFullScreen();
}

void MediationAdapter::OnInterstitialClicked(const AdReport&) {
    LogEvent("Inter_Click");
    TrackAttributionEvent(inter_click);
}

// The state is settled before the callback is answered, so a callback that opens another ad does
// not have its state overwritten afterwards.
void MediationAdapter::FinishInterstitial(bool result) {
    Release();
    mFullScreenAdShowing = false;
    mInterstitialAdCallback.Answer(result);
}

void MediationAdapter::OnRewardedDisplayed(const AdReport&) {
    TrackAttributionEvent(reward_impression);
    LogEvent("Reward_Impression");
    AnalyticsService::RewardVideoImpression();
    mFullScreenAdShowing = true;
    mHaveRewarded = false;
    Stop(TimeoutOf(AdKind::Rewarded));
    OnFullScreen();
}

// Only raises the flag. The callback is answered when the ad is hidden, or by WaitForReward if it
// is already waiting.
void MediationAdapter::OnRewardedReceivedReward(const AdReport&) {
    TrackAttributionEvent(reward_completed);
    LogEvent("Reward_Completed");
    mHaveRewarded = true;
}

void MediationAdapter::OnRewardedClicked(const AdReport&) {
    TrackAttributionEvent(reward_click);
    LogEvent("Reward_Click");
}

void MediationAdapter::OnRewardedDisplayFailed(const AdReport&) {
    Release();
    FinishReward(false);
}

void MediationAdapter::OnRewardedHidden(const AdReport&) {
    Release();
    if (mHaveRewarded) FinishReward(true);
    else Start("RewardWait", WaitForReward());
}

// Looks every 0.03 s for up to 1 s. A reward that comes after 0.4 s is noticed at the next look;
// without one the answer is false.
Routine MediationAdapter::WaitForReward() {
    // The network may report the reward a little after the ad has closed.
    const double deadline = Time::RealNow() + kRewardPatienceSeconds;
    while (!mHaveRewarded && Time::RealNow() < deadline) co_await RealSeconds(kRewardLookSeconds);
    FinishReward(mHaveRewarded);
}

void MediationAdapter::FinishReward(bool result) {
    mFullScreenAdShowing = false;
    mHaveRewarded = false;
    mRewardAdCallback.Answer(result);
}

}  // namespace ember::AFramework::Ads
