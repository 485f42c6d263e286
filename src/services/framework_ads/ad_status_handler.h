#pragma once

#include <limits>
#include <string>

#include "services/framework_ads/ads_config.h"

namespace ember::AFramework::Ads {

/// Whether one ad unit has an ad ready. It asks the network at most once a second, or once in five seconds
/// while the answer is yes.
class AdStatusHandler {
public:
    AdStatusHandler(AdsType type, std::string id) : _Type(type), _Id(std::move(id)) {}
    virtual ~AdStatusHandler() = default;

    AdsType _Type;
    std::string _Id;
    bool _Available = false;
    /// In game seconds.
    double mLastCheckTime = -1;
    double mAdAvailableTime = std::numeric_limits<double>::max();

    /// Ready, and for at least `safeTime` seconds of game time.
    bool IsAvailable(float safeTime);
    virtual bool BannerAdAvailable() { return false; }
    virtual bool InterstitialAdAvailable() { return false; }
    virtual bool RewardAdAvailable() { return false; }
    virtual bool OfferWallAvailable() { return false; }
    virtual void OnAdAvailabilityUpdate(bool result);

private:
    bool AskNetwork();
};

/// A unit of the ad network.
class MediationAdStatusHandler final : public AdStatusHandler {
public:
    using AdStatusHandler::AdStatusHandler;

    bool BannerAdAvailable() override { return _Available; }
    bool InterstitialAdAvailable() override;
    bool RewardAdAvailable() override;
};

}  // namespace ember::AFramework::Ads
