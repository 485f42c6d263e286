/*
 * Caches whether an ad unit is ready and since when. IsAvailable asks again through AskNetwork
 * once its wait has passed and hands a changed answer to OnAdAvailabilityUpdate, where the adapter
 * also reports finished loads.
 */
#include "services/framework_ads/ad_status_handler.h"

#include "engine/core/time.h"
#include "platform/online/ad_network.h"

namespace ember::AFramework::Ads {
namespace {

constexpr double kRecheckSeconds = 1;
constexpr double kRecheckReadySeconds = 5;

}  // namespace

bool AdStatusHandler::IsAvailable(float safeTime) {
    const double now = Time::Now();
    if (now > mLastCheckTime + (_Available ? kRecheckReadySeconds : kRecheckSeconds)) {
        const bool answer = AskNetwork();
        // An unchanged answer moves only the check time, so the ready time stands: with an ad
        // ready at 10, a safe time of 1 is met from 11 on, however often later checks confirm it.
        if (answer == _Available) mLastCheckTime = now;
        else OnAdAvailabilityUpdate(answer);
    }
    return _Available && now - mAdAvailableTime >= safeTime;
}

bool AdStatusHandler::AskNetwork() {
    switch (_Type) {
        case AdsType::Banner: return BannerAdAvailable();
        case AdsType::Interstitial: return InterstitialAdAvailable();
        case AdsType::RewardedVideo: return RewardAdAvailable();
        case AdsType::OfferWall: return OfferWallAvailable();
        default: return _Available;
    }
}

void AdStatusHandler::OnAdAvailabilityUpdate(bool result) {
    mLastCheckTime = Time::Now();
    _Available = result;
    mAdAvailableTime = result ? Time::Now() : std::numeric_limits<double>::max();
}

bool MediationAdStatusHandler::InterstitialAdAvailable() { return AdNetwork::IsReady(_Id); }

bool MediationAdStatusHandler::RewardAdAvailable() { return AdNetwork::IsReady(_Id); }

}  // namespace ember::AFramework::Ads
