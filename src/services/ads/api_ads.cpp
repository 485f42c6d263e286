/*
 * The game's entry points for ads, which check the configuration and the connection before they
 * pass a request to `MediationManager`. When `PretendsAds` holds, no ad is requested: banners are
 * just logged, interstitials report false and rewarded videos succeed at once.
 */
#include "frame/events.h"
#include "frame/pages/toast.h"
#include "services/api.h"

namespace ember {

// Top and Bottom each need their own switches in `bannerConfig`; any other position shows nothing.
void API::ShowBanner(MediationManager::BannerPosition position) {
    using enum MediationManager::BannerPosition;
    if (!bannerConfig.useBanner || HasTurnOffInternet()) return;
    if (position == Top && bannerConfig.inGameBanner) ShowBannerAt(Top);
    if (position == Top && bannerConfig.inArenaBanner) ShowBannerAt(Top);
    if (position == Bottom && bannerConfig.inUIBanner) ShowBannerAt(Bottom);
}

void API::ShowBannerAt(MediationManager::BannerPosition position) {
    if (PretendsAds()) return Log::Info("Show Banner {}", NameOf(position));
    mediationManager->ShowAdsBanner(position);
    PostEvent(this, EventID::BannerShowing, true);
}

void API::HideBanner() {
    if (mediationManager) mediationManager->HideAdsBanner();
}

void API::ShowFull(Callback<bool> onDone) {
    if (!ApiInfor.IsUseInterstitial || HasTurnOffInternet()) return onDone(false);
    if (!PretendsAds()) return mediationManager->ShowAdsInterstitial(std::move(onDone));
    onDone(false);
    Log::Info("Show Inter");
}

bool API::IsRewardLoaded() const {
    return !HasTurnOffInternet() &&
           (PretendsAds() || (mediationManager && mediationManager->IsRewardAdAvailable()));
}

void API::ShowReward(Callback<bool> onDone) {
    // This also ensures that `mediationManager` is set before it is used below, unless ads are
    // pretended.
    if (!IsRewardLoaded()) {
        ToastMgr::Instance()->Show("Video Ads are unavailable at the moment");
        return onDone(false);
    }
    // A request that is still waiting hands its ad over to this one.
    const Callback<bool> replaced = std::exchange(_onRewardSuccess, std::move(onDone));
    if (PretendsAds()) CallbackRewardVideo(true);
    else mediationManager->ShowAdsReward({this, &API::CallbackRewardVideo});
    // The replaced request hears false last, when the new one is already under way.
    replaced.CallGuarded(false);
}

void API::CallbackRewardVideo(bool success) {
    if (loadingObj) loadingObj->SetActive(false);
    if (success) rewardCount += 1;
    // The slot is emptied before the call, so the callback may itself ask for another video
    // without its request being wiped.
    std::exchange(_onRewardSuccess, {}).CallGuarded(success);
    if (success) PostEvent(this, EventID::UpdateData);
}

void API::ShowLoading(Callback<> action) { Start(Veil(std::move(action))); }

Routine API::Veil(Callback<> action) {
    loadingObj->SetActive(true);
    // The wait is in real time, and the veil is gone before the action runs.
    co_await RealSeconds(ApiInfor.TimeLoading);
    loadingObj->SetActive(false);
    action();
}

}  // namespace ember
