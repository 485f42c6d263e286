/*
 * Drives the ad network on behalf of the base adapter: it loads units, shows and hides the banner,
 * and opens full-screen ads. The network's reports pass through Hear into the dispatcher's queue
 * and reach their handlers in a later frame step. Load reports meet in OnLoadAnswer. A full-screen
 * show begins in Open, which records the ad and starts a timeout, and ends in Release, which
 * undoes both. Init comes first, since it subscribes to the reports and starts the network.
 */
#include "services/framework_ads/mediation_adapter.h"

#include "engine/audio/audio.h"
#include "frame/events.h"
#include "platform/settings.h"
#include "services/ads/mediation_manager.h"
#include "services/framework_ads/ads_manager.h"
#include "services/framework_ads/main_thread_dispatcher.h"

namespace ember::AFramework::Ads {
namespace {

constexpr int kTimeoutWaits = 14;
constexpr float kTimeoutWaitSeconds = 0.5f;
constexpr std::int64_t kTimeoutFrames = 90;
constexpr int kDisplayTimedOut = -1;

/// The two kinds of position list their places in the same order.
BannerPlace PlaceOf(BannerPosition position) {
    return MediationManager::AdapterBannerPosition(static_cast<MediationManager::BannerPosition>(position));
}

}  // namespace

// Subscribes before it starts the network, so that no early report is missed; the base class is
// initialized only when the network says it is ready. With an empty key it logs an error and
// returns, and that moment never comes.
void MediationAdapter::Init(const std::optional<BaseAdapterConfig>& config) {
    mConfig = config;
    Subscribe();
    AdNetwork::Get().initialized.Add({this, [this, config] {
                                          // Applies what SetMute remembered, as it may have been
                                          // called before the network was ready.
                                          AdNetwork::SetMuted(mIsMuted);
                                          BaseAdsAdapter::Init(config);
                                      }});
    const std::string key = Settings::GetString("ads.sdkKey", "house");
    if (key.empty()) return Log::Error("The SDK key of the ad network is missing.");
    AdNetwork::SetKey(key);
    AdNetwork::Initialize();
}

// Only the full-screen kinds listen for being displayed, hidden or failing to display, because
// those reports stop the timeout or settle the caller's callback.
void MediationAdapter::Subscribe() {
    using enum AdKind;
    using Self = MediationAdapter;
    Hear(Banner, &AdEvents::loaded, &Self::OnBannerLoaded);
    Hear(Banner, &AdEvents::loadFailed, &Self::OnBannerLoadFailed);
    Hear(Banner, &AdEvents::clicked, &Self::OnBannerClicked);

    Hear(Interstitial, &AdEvents::loaded, &Self::OnInterstitialLoaded);
    Hear(Interstitial, &AdEvents::loadFailed, &Self::OnInterstitialLoadFailed);
    Hear(Interstitial, &AdEvents::clicked, &Self::OnInterstitialClicked);
    Hear(Interstitial, &AdEvents::displayFailed, &Self::OnInterstitialDisplayFailed);
    Hear(Interstitial, &AdEvents::hidden, &Self::OnInterstitialHidden);
    Hear(Interstitial, &AdEvents::displayed, &Self::OnInterstitialDisplayed);

    Hear(Rewarded, &AdEvents::loaded, &Self::OnRewardedLoaded);
    Hear(Rewarded, &AdEvents::loadFailed, &Self::OnRewardedLoadFailed);
    Hear(Rewarded, &AdEvents::clicked, &Self::OnRewardedClicked);
    Hear(Rewarded, &AdEvents::displayFailed, &Self::OnRewardedDisplayFailed);
    Hear(Rewarded, &AdEvents::hidden, &Self::OnRewardedHidden);
    Hear(Rewarded, &AdEvents::displayed, &Self::OnRewardedDisplayed);
    Hear(Rewarded, &AdEvents::rewarded, &Self::OnRewardedReceivedReward);
}

// The queued action holds its own copy of the report, because it runs in a later frame step, when
// the network's reference may no longer be valid.
void MediationAdapter::Hear(AdEvents::Event& event, Handler handler) {
    event.Add({this, [this, handler](const AdReport& ad) {
                   MainThreadDispatcher::Enqueue({this, [this, handler, ad] { (this->*handler)(ad); }});
               }});
}

void MediationAdapter::SetMute(bool muted) {
    mIsMuted = muted;
    AdNetwork::SetMuted(muted);
}

std::unique_ptr<AdStatusHandler> MediationAdapter::CreateAdHandler(AdsType type, const std::string& unit) {
    return std::make_unique<MediationAdStatusHandler>(type, unit);
}

void MediationAdapter::DownloadAd(AdStatusHandler& handler) {
    BaseAdsAdapter::DownloadAd(handler);
    switch (handler._Type) {
        case AdsType::RewardedVideo: return AdNetwork::Load(AdKind::Rewarded, handler._Id);
        case AdsType::Interstitial: return AdNetwork::Load(AdKind::Interstitial, handler._Id);
        case AdsType::Banner: return AdNetwork::CreateBanner(handler._Id, PlaceOf(mBannerPosition));
        default: return;
    }
}

// An answer for the unit now being downloaded goes to AdDownloadCallback. One for another known
// unit updates that unit's handler directly and then calls ForceFreeCurrentDownload for the type.
// The text handed on is the error code, except that a failed rewarded load hands on the unit's id.
void MediationAdapter::OnLoadAnswer(AdsType type, const AdReport& ad, bool result) {
    const AdStatusHandler* current = CurrentDownload(type);
    if (current && current->_Id == ad.unit) {
        const bool namesUnit = !result && type == AdsType::RewardedVideo;
        AdDownloadCallback(type, result, namesUnit ? ad.unit : std::to_string(ad.errorCode));
    } else if (AdStatusHandler* handler = HandlerOf(ad.unit)) {
        handler->OnAdAvailabilityUpdate(result);
        ForceFreeCurrentDownload(type);
    }
    // From here on it is a banner that has loaded. It is shown or hidden according to the last
    // request, which may have come before there was anything to show.
    if (type != AdsType::Banner || !result) return;
    isBannerLoaded = true;
    if (mBannerAdVisibility) ShowAdsBanner();
    else HideAdsBanner();
}

void MediationAdapter::SetBannerPosition(BannerPosition position) {
    if (const AdStatusHandler* banner = FirstDefault(AdsType::Banner))
        AdNetwork::MoveBanner(banner->_Id, PlaceOf(position));
}

// The wish is recorded before the availability check, so that a banner that loads later is shown
// by OnLoadAnswer. EventOnBannerAdsChanged is raised only when the network is really asked to show
// one.
void MediationAdapter::ShowAdsBanner() {
    if (isBannerLoaded) PostEvent(this, EventID::BannerShowing, true);
    mBannerAdVisibility = true;
    AdStatusHandler* banner = FirstDefault(AdsType::Banner);
    if (!banner || !banner->IsAvailable(0)) return;
    AdNetwork::SetBannerExtra(banner->_Id, "force_banner", "true");
    AdNetwork::ShowBanner(banner->_Id);
    AdsManager::EventOnBannerAdsChanged->Raise(true);
}

// Both events go out even when there is no banner to hide; only the call to the network depends on
// one being available.
void MediationAdapter::HideAdsBanner() {
    PostEvent(this, EventID::BannerShowing, false);
    mBannerAdVisibility = false;
    AdsManager::EventOnBannerAdsChanged->Raise(false);
    AdStatusHandler* banner = FirstDefault(AdsType::Banner);
    if (banner && banner->IsAvailable(0)) AdNetwork::HideBanner(banner->_Id);
}

// On false the callback is dropped unanswered. On true it is kept until FinishInterstitial answers
// it, after the ad has closed, failed or timed out.
bool MediationAdapter::ShowAdsInterstitial(Callback<bool> callback, const std::string& unit) {
    AdStatusHandler* shown = AvailableHandler(AdsType::Interstitial, unit);
    if (!shown) return false;
    mInterstitialAdCallback.Set(std::move(callback));
    Open(shown, AdKind::Interstitial);
    return true;
}

bool MediationAdapter::ShowAdsReward(Callback<bool> callback, const std::string& unit) {
    AdStatusHandler* shown = AvailableHandler(AdsType::RewardedVideo, unit);
    if (!shown) return false;
    mRewardAdCallback.Set(std::move(callback));
    // A reward reported after the previous show was settled would otherwise count for this one.
    mHaveRewarded = false;
    Open(shown, AdKind::Rewarded);
    return true;
}

// A named unit is the only candidate: if it is not ready the result is null, even when a default
// one is. Without a name the order of the default list decides, so of three handlers where the
// last two are ready, the second is taken.
AdStatusHandler* MediationAdapter::AvailableHandler(AdsType type, const std::string& unit) {
    const auto isReady = [](AdStatusHandler* handler) {
        return handler && handler->IsAvailable(AdsAvailableSafeTime);
    };
    if (!unit.empty()) return isReady(HandlerOf(unit)) ? HandlerOf(unit) : nullptr;
    const auto found = std::ranges::find_if(DefaultListOf(type), isReady);
    return found == DefaultListOf(type).end() ? nullptr : *found;
}

// The ad is recorded first, because Timeout reads its unit and Release lets it go. A routine left
// over from an earlier show of the same kind is stopped, or it could fail the new one.
void MediationAdapter::Open(AdStatusHandler* handler, AdKind kind) {
    mCurrentFullscreenAd = handler;
    Stop(TimeoutOf(kind));
    Start(TimeoutOf(kind), Timeout(kind));
    AdNetwork::Show(kind, handler->_Id);
}

// Both limits must pass. The 14 waits of 0.5 s make 7 s, and then frames are awaited until more
// than 90 have gone by since the start. If 420 frames ran in that time it fails at once; if only
// 40 did, it waits for 51 more. The displayed handlers stop this routine before it gets that far.
Routine MediationAdapter::Timeout(AdKind kind) {
    const std::int64_t firstFrame = Time::Frame();
    for (int wait = 0; wait < kTimeoutWaits; ++wait) co_await RealSeconds(kTimeoutWaitSeconds);
    while (Time::Frame() - firstFrame <= kTimeoutFrames) co_await NextFrame();
    const AdReport failure{.unit = mCurrentFullscreenAd ? mCurrentFullscreenAd->_Id : "",
                           .errorCode = kDisplayTimedOut};
    // A timeout takes the same way out as a failure reported by the network, so the caller's
    // callback is answered with false in both cases.
    if (kind == AdKind::Rewarded) OnRewardedDisplayFailed(failure);
    else OnInterstitialDisplayFailed(failure);
}

// Stops both timeouts, whichever kind was shown, and brings back the sound that a displayed ad had
// turned off. The pointer is cleared before the handler is told that its ad is gone, so a second
// call has no ad left to report.
void MediationAdapter::Release() {
    Stop(TimeoutOf(AdKind::Interstitial));
    Stop(TimeoutOf(AdKind::Rewarded));
    Audio::SetVolume(1);
    if (AdStatusHandler* shown = std::exchange(mCurrentFullscreenAd, nullptr))
        shown->OnAdAvailabilityUpdate(false);
}

}  // namespace ember::AFramework::Ads
