/*
 * Starts the ad network and runs the showing of interstitials and rewarded videos. A showing goes
 * from `Idle` to `Veiled` while the loading screen is up, to `Opening` when the ad is requested
 * and to `OnScreen` when the network reports it. `Finish` answers the caller and returns it to
 * `Idle` under a new number, by which older coroutines see that they are out of date.
 */
#include "services/ads/mediation_manager.h"

#include "frame/events.h"
#include "platform/settings.h"
#include "services/api.h"

namespace ember {

void MediationManager::Describe(Schema<MediationManager>& schema) {
    schema.Field("isAdaptiveBanner", &MediationManager::isAdaptiveBanner);
}

// The defaults apply when a setting is missing. One that is present but empty stays empty, and the
// checks in `Init` and `LoadAds` catch it.
void MediationManager::OnCreate() {
    bannerID = Settings::GetString("ads.bannerUnit", "house-banner");
    interstitialID = Settings::GetString("ads.interstitialUnit", "house-interstitial");
    rewardVideoID = Settings::GetString("ads.rewardedUnit", "house-rewarded");
    mediationSDKKey = Settings::GetString("ads.sdkKey", "house");
}

void MediationManager::Init(const ApiInfor& record) {
    mApiInfor = record;
    dollarVnd = record.dollarToVnd;
    Subscribe();
    // Loading waits for the network's own signal. Without a key `Initialize` is not called, so
    // this does not start any loading.
    AdNetwork::Get().initialized.Add({this, [this] {
                                          AdNetwork::SetMuted(mApiInfor.isMuted);
                                          LoadAds();
                                      }});
    if (mediationSDKKey.empty()) return Log::Error("The SDK key of the ad network is missing.");
    AdNetwork::SetKey(mediationSDKKey);
    AdNetwork::Initialize();
}

void MediationManager::LoadAds() {
    if (mApiInfor.IsUseBanner) {
        if (bannerID.empty()) AdLog("bannerID is empty! Nedd to add your bannerID ", AdLogType::Error);
        else LoadBanner();
    }
    if (mApiInfor.IsUseInterstitial) {
        if (interstitialID.empty())
            AdLog("interstitialID is empty! Nedd to add your interstitialID ", AdLogType::Error);
        else LoadInterstitial();
    }
    if (mApiInfor.IsUseReward) {
        if (rewardVideoID.empty()) AdLog("rewardVideoID is empty!", AdLogType::Error);
        else LoadRewardVideoAds();
    }
}

void MediationManager::LoadBanner() {
    AdNetwork::SetBannerExtra(bannerID, "adaptive_banner", isAdaptiveBanner);
    AdNetwork::CreateBanner(bannerID, AdapterBannerPosition(mBannerPosition));
}

void MediationManager::ShowAdsBanner(BannerPosition position) {
    SetBannerPosition(position);
    AdNetwork::SetBannerExtra(bannerID, "adaptive_banner", isAdaptiveBanner);
    AdNetwork::ShowBanner(bannerID);
    AdLog("ShowAdsBanner" + bannerID);
}

void MediationManager::HideAdsBanner() {
    PostEvent(this, EventID::BannerShowing, false);
    AdNetwork::HideBanner(bannerID);
    isShowingBanner = false;
    AdLog("HideAdsBanner" + bannerID);
}

void MediationManager::SetBannerPosition(BannerPosition position) {
    // Remembered so that a later `LoadBanner`, for instance after a failed load, creates the
    // banner in the same place.
    mBannerPosition = position;
    AdNetwork::MoveBanner(bannerID, AdapterBannerPosition(position));
}

BannerPlace MediationManager::AdapterBannerPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top: return BannerPlace::TopCenter;
        case BannerPosition::TopLeft: return BannerPlace::TopLeft;
        case BannerPosition::TopRight: return BannerPlace::TopRight;
        case BannerPosition::BottomLeft: return BannerPlace::BottomLeft;
        case BannerPosition::BottomRight: return BannerPlace::BottomRight;
        // Covers Bottom, and any position without a case of its own.
        default: return BannerPlace::BottomCenter;
    }
}

void MediationManager::ShowAdsInterstitial(Callback<bool> onDone) {
    const Callback<bool> replaced = std::exchange(interstitial.callback, std::move(onDone));
    // A showing under way carries on and will answer the new callback, while the old one hears
    // false now. In `Idle` there is no old callback, since `Finish` clears it.
    if (interstitial.stage != Stage::Idle) return replaced.CallGuarded(false);
    if (IsInterstitialAdAvailable()) return OpenBehindVeil(AdKind::Interstitial);
    Finish(interstitial, false);
    LoadInterstitial();
}

bool MediationManager::IsInterstitialAdAvailable() {
    // `CanShowFull` must come last: it uses up the exemption of the first interstitial, which
    // should not be spent while no ad is ready.
    return !interstitialID.empty() && AdNetwork::IsReady(interstitialID) && CanShowFull();
}

bool MediationManager::CanShowFull() {
    // The first call passes without a wait. After that, with an interval of 30 and the last
    // display at 100, an ad is refused at 129 and allowed at 130; the tolerance absorbs rounding.
    if (!std::exchange(startAds, true)) return true;
    const double waited = Time::Now() - _lastTimeShowInterstitial + Time::kTolerance;
    return waited >= API::Instance()->ApiInfor.InterstitialInterval;
}

void MediationManager::ShowAdsReward(Callback<bool> onDone) {
    // The earlier callback is dropped without a call, as `API::ShowReward` itself answers the
    // request that it replaces.
    rewarded.callback = std::move(onDone);
    if (rewarded.stage != Stage::Idle) return;
    if (IsRewardAdAvailable()) OpenBehindVeil(AdKind::Rewarded);
    else Finish(rewarded, false);
}

bool MediationManager::IsRewardAdAvailable() const {
    return !rewardVideoID.empty() && AdNetwork::IsReady(rewardVideoID);
}

void MediationManager::OpenBehindVeil(AdKind kind) {
    Showing& showing = ShowingOf(kind);
    showing.stage = Stage::Veiled;
    API::Instance()->ShowLoading(
        {this, [this, kind, number = showing.number] { Start(Open(kind, number)); }});
}

Routine MediationManager::Open(AdKind kind, int number) {
    Showing& showing = ShowingOf(kind);
    if (showing.number != number) co_return;
    const std::string unit = kind == AdKind::Rewarded ? rewardVideoID : interstitialID;
    showing.stage = Stage::Opening;
    if (kind == AdKind::Rewarded) mHaveRewarded = false;
    AdNetwork::Load(kind, unit);
    AdNetwork::Show(kind, unit);

    // `silence` adds up the real time without a full-screen ad and returns to 0 while there is
    // one, so a long video is not cut off. If a handler finishes the showing, its number changes
    // and the loop ends.
    for (float silence = 0; silence < kMaxSilenceSeconds;) {
        co_await NextFrame();
        if (showing.number != number) co_return;
        silence = AdNetwork::FullScreenAd() ? 0 : silence + Time::RealDelta();
    }
    GiveUp(kind, {unit});
}

// Stands in for the report that never came: an ad that was on screen is treated as hidden, any
// other as failed. The handlers then restore the sound, load the next ad and answer the caller.
void MediationManager::GiveUp(AdKind kind, const AdReport& ad) {
    const bool wasShown = ShowingOf(kind).stage == Stage::OnScreen;
    if (kind == AdKind::Rewarded)
        wasShown ? HandleOnRewardedAdHiddenEvent(ad) : HandleOnRewardedAdFailedToDisplayEvent(ad);
    else wasShown ? HandleOnInterstitialHiddenEvent(ad) : HandleOnInterstitialAdFailedToDisplayEvent(ad);
}

void MediationManager::FinishOpened(Showing& showing, bool result) {
    // Behind the veil no ad has been asked for yet, so the report is a late one about the ad before.
    if (showing.stage != Stage::Veiled) Finish(showing, result);
}

void MediationManager::Finish(Showing& showing, bool result) {
    // The showing is reset before the callback runs, so the callback may request another ad and
    // finds the stage `Idle`. If the number was 3 it is now 4, and an `Open` that still holds 3
    // returns.
    std::exchange(showing, {.number = showing.number + 1}).callback.CallGuarded(result);
}

void MediationManager::AdLog(std::string_view text, AdLogType type) {
    if (type == AdLogType::Debug) Log::Info("{}", text);
    else Log::Warning("{}", text);
}

}  // namespace ember
