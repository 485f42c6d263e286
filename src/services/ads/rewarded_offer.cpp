/*
 * Plays the ads that a placement asks for and reports the steps that TermsOf lays down for it.
 * OfferReward sends the request event, then ShowAds asks the hub for one ad at a time and calls
 * itself from the answer until the count runs out. The first ad not watched to its end stops the
 * chain and leads to onCancel.
 */
#include "services/ads/rewarded_offer.h"

#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

using AnalyticsService::RewardVideoAd;

/// Where a placement departs from "request, one ad, then completed or cancel".
struct Terms {
    bool reportsRequest = true;
    /// Only the last one's outcome is reported.
    int ads = 1;
    bool reportsImpressionOnAnswer = false;
    std::optional<RewardType> success = RewardType::Completed;
};

Terms TermsOf(RewardID placement) {
    using enum RewardID;
    switch (placement) {
        case GetSpecialSkin: return {.success = RewardType::Impression};
        case StartSpin: return {.reportsRequest = false, .reportsImpressionOnAnswer = true};
        case X2SpinReward:
        case GetMoreKeyChest: return {.reportsImpressionOnAnswer = true};
        case x2RewardArenaCompleted:
        case GetHintArena:
        case SkipLevelArena:
        // With no success type, a watched ad grants its reward without an event, while a refusal
        // still sends Cancel.
        case GetRewardArena: return {.success = std::nullopt};
        case MagnetInHome: return {.ads = 2};
        default: return {};
    }
}

void ReportAnswer(RewardID placement, bool wasWatched) {
    const Terms terms = TermsOf(placement);
    if (terms.reportsImpressionOnAnswer) RewardVideoAd(RewardType::Impression, placement);
    if (!wasWatched) RewardVideoAd(RewardType::Cancel, placement);
    else if (terms.success) RewardVideoAd(*terms.success, placement);
}

void ShowAds(int count, RewardID placement, const Callback<>& grant, const Callback<>& onCancel) {
    // Everything is captured by copy, since the answer may come after this call has returned. For
    // MagnetInHome the count starts at 2: a watched first ad reports nothing and starts the
    // second, whose answer is reported and grants.
    const auto answer = [=](bool wasWatched) {
        if (count == 1) ReportAnswer(placement, wasWatched);
        if (!wasWatched) onCancel.CallGuarded();
        else if (count == 1) grant.CallGuarded();
        else ShowAds(count - 1, placement, grant, onCancel);
    };
    const Ref<API> hub = API::Instance();
    hub->ShowReward({hub.Get(), answer});
}

}  // namespace

void OfferReward(RewardID placement, const Callback<>& grant, const Callback<>& onCancel) {
    const Terms terms = TermsOf(placement);
    if (terms.reportsRequest) RewardVideoAd(RewardType::Request, placement);
    ShowAds(terms.ads, placement, grant, onCancel);
}

}  // namespace ember
