/*
 * Fronts the ad stack: it turns placements into units, applies the interstitial pace and the
 * online check, and leaves loading and showing to the adapter. Init notes which kinds are enabled,
 * creates the adapter, reads the placements and may start the loading, in that order. Show
 * requests then either pass their callback on to the adapter or answer it with false here.
 */
#include "services/framework_ads/ads_manager.h"

#include "services/api.h"
#include "services/framework_ads/main_thread_dispatcher.h"
#include "services/framework_ads/mediation_adapter.h"

namespace ember::AFramework::Ads {

void AdsManager::Init(const ApiInfor& record) {
    // The flag is set before the work, so a repeated call returns at once, even one made while
    // Init is still running.
    if (std::exchange(mInited, true)) return;
    _apiInfor = record;
    MainThreadDispatcher::instance();
    CurrentConfig = BaseAdapterConfig::Load();
    // Init goes on without a config: the adapter then makes no handlers and its StartAdsThread
    // does nothing.
    if (!CurrentConfig) Log::Error("AdsManager does not have correct Ads Config");
    // The switches must be set before CreateAdapter, because the adapter asks IsAdEnabled for each
    // unit while it builds its handlers and leaves out the disabled kinds. The offer wall keeps
    // whatever SupportAdsType already held.
    SupportAdsType[IndexOf(AdsType::Banner)] = API::Instance()->bannerConfig.useBanner;
    SupportAdsType[IndexOf(AdsType::Interstitial)] = record.IsUseInterstitial;
    SupportAdsType[IndexOf(AdsType::RewardedVideo)] = record.IsUseReward;
    CreateAdapter();
    ReadPlacements();
    if (AutoStartAdThread) UpdateAdThread();
}

void AdsManager::CreateAdapter() {
    _Adapter = World::Create("AdsAdapter", node)->Add<MediationAdapter>();
    _Adapter->Init(CurrentConfig);
    const auto relay = [this](Signal<bool>& from, Signal<bool>& to, AdsType type) {
        // The adapter's own bool is dropped; listeners get a fresh answer over the kind's default
        // units. The target is captured by reference, which holds because the signals passed in
        // are static members.
        from.Add({this, [this, &to, type](bool) { to.Raise(_Adapter->IsAdAvailable(type, "")); }});
    };
    relay(_Adapter->bannerChanged, *EventOnBannerAdsChanged, AdsType::Banner);
    relay(_Adapter->interstitialChanged, *EventOnInterstitialAdsChanged, AdsType::Interstitial);
    relay(_Adapter->rewardChanged, *EventOnRewardAdsChanged, AdsType::RewardedVideo);
    relay(_Adapter->offerWallChanged, *EventOnOfferWallChanged, AdsType::OfferWall);
}

void AdsManager::ReadPlacements() {
    if (!CurrentConfig) return;
    for (const AdsType type : kLoadOrder) {
        const std::vector<std::string> entries = ListEntries(CurrentConfig->Platform().PlacementsOf(type));
        // Steps over the units, each with its placement just before it: "shop;u1;map;u2" maps shop
        // to u1 and map to u2. A last placement without a unit is left out, and a repeated
        // placement takes its later unit.
        for (size_t unit = 1; unit < entries.size(); unit += 2)
            mPlacements[IndexOf(type)][entries[unit - 1]] = entries[unit];
    }
}

void AdsManager::UpdateAdThread() {
    if (!_Adapter) return Log::Error("AdsManager is not inited correctly!");
    Start(StartWhenInited());
}

Routine AdsManager::StartWhenInited() {
    while (_Adapter && !_Adapter->IsInited()) co_await NextFrame();
    // Tested again because the adapter may have gone during the frames spent waiting.
    if (_Adapter) _Adapter->StartAdsThread();
}

bool AdsManager::IsAdEnabled(AdsType type) const {
    const bool hasSwitch = type == AdsType::Banner || type == AdsType::Interstitial ||
                           type == AdsType::RewardedVideo || type == AdsType::OfferWall;
    // The order matters: NUM would index one past the end of the array, and hasSwitch stops it
    // first.
    return hasSwitch && SupportAdsType[IndexOf(type)];
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (_Adapter) _Adapter->SetBannerPosition(position);
}

void AdsManager::ShowBanner(BannerPosition position) {
    SetBannerPosition(position);
    if (_Adapter) _Adapter->ShowAdsBanner();
}

void AdsManager::HideBanner() {
    if (_Adapter) _Adapter->HideAdsBanner();
}

bool AdsManager::CanShowFull() const {
    // With an interval of 30 and a last request at 100, this turns true at 130, less the tolerance
    // for rounding.
    return Time::Now() - _lastTimeShowInterstitial + Time::kTolerance >= _apiInfor.InterstitialInterval;
}

bool AdsManager::ShowInterstitial(const Callback<bool>& callback, const std::string& /*reason*/,
                                  const std::string& placement) {
    if (!Utility::HasInternet() || !CanShowFull() || !_Adapter || _Adapter->FullscreenAdShowing()) {
        callback.CallGuarded(false);
        return false;
    }
    // The interval runs from the accepted request, not from the moment the ad appears. A refused
    // request leaves it untouched.
    _lastTimeShowInterstitial = Time::Now();
    // Looked up now and captured by value, since the placement is a reference that may not outlive
    // this call.
    const std::string unit = UnitOf(AdsType::Interstitial, placement);
    API::Instance()->ShowLoading({this, [this, callback, unit] {
                                      // True from the adapter means that it owes the answer;
                                      // otherwise the callback hears false here.
                                      if (!_Adapter || !_Adapter->ShowAdsInterstitial(callback, unit))
                                          callback.CallGuarded(false);
                                  }});
    return true;
}

bool AdsManager::ShowRewardVideo(const Callback<bool>& callback, const std::string& /*location*/,
                                 int /*itemType*/, const std::string& placement, bool rewardedOnly) {
    if (_Adapter && !_Adapter->FullscreenAdShowing()) {
        if (_Adapter->ShowAdsReward(callback, UnitOf(AdsType::RewardedVideo, placement))) {
            // Must follow ShowAdsReward, whose Set replaces the whole list of callbacks and would
            // drop one added earlier.
            _Adapter->AddRewardCallback({this, [this](bool) { OnRewardAdsViewed(); }});
            return true;
        }
        if (!rewardedOnly && _UseInterstitialForRewardAd && _Adapter->ShowAdsInterstitial(callback, ""))
            return true;
    }
    callback.CallGuarded(false);
    return false;
}

void AdsManager::ShowOfferWall(const std::string& /*location*/, const std::string& placement) {
    if (_Adapter) _Adapter->ShowOfferWall(placement);
}

void AdsManager::CheckOfferwallReward() {
    if (_Adapter) _Adapter->CheckOfferwallReward();
}

bool AdsManager::IsInterstitialAvailabie(const std::string& placement) {
    // IsOnline comes first because it also tests _Adapter for null. The pace is not considered, so
    // ShowInterstitial may still refuse.
    return IsOnline() && _Adapter->IsInterstitialAdAvailable(UnitOf(AdsType::Interstitial, placement));
}

bool AdsManager::IsRewardAvailable(const std::string& /*location*/, const std::string& placement,
                                   bool rewardedOnly) {
    if (!IsOnline()) return false;
    if (_Adapter->IsRewardAdAvailable(UnitOf(AdsType::RewardedVideo, placement))) return true;
    return !rewardedOnly && _UseInterstitialForRewardAd && _Adapter->IsInterstitialAdAvailable("");
}

bool AdsManager::IsOfferWallAvailable(const std::string& /*location*/, const std::string& placement) {
    return IsOnline() && _Adapter->IsOfferWallAvailable(UnitOf(AdsType::OfferWall, placement));
}

std::string AdsManager::UnitOf(AdsType type, const std::string& placement) const {
    const Placements& placements = mPlacements[IndexOf(type)];
    const auto found = placements.find(placement);
    // The adapter reads an empty unit as any default one of the kind.
    return found == placements.end() ? "" : found->second;
}

}  // namespace ember::AFramework::Ads
