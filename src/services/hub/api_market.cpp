/*
 * Leads the player to the app market, for a review, the publisher's page or the game's own page,
 * and tells whether another app can be launched.
 */
#include "frame/profile/game_config.h"
#include "platform/online/app_market.h"
#include "services/api.h"
#include "services/hub/market.h"

namespace ember {

void API::RequestReview() {
    const auto launch = [](bool isReady) {
        if (!isReady) return;
        AppMarket::LaunchReviewFlow();
        // Set as soon as the flow is launched, whether or not the player leaves a review.
        GameConfig::Rated = true;
    };
    AppMarket::RequestReviewFlow({this, launch});
}

void API::GotoStore() {
    std::string link = ApiInfor.StoreLink;
    const std::string byNumber = Market::Prefix(Market::kDeveloperByNumber);
    // Strips the by-number prefix, so that an address ending in 123 becomes 123 and counts as a
    // number. A link with any other character opens the by-name page.
    if (link.starts_with(byNumber)) link.erase(0, byNumber.size());
    Log::Info("Link:{}", link);
    const bool isNumber = link.find_first_not_of("0123456789") == std::string::npos;
    Market::Open(isNumber ? Market::kDeveloperByNumber : Market::kDeveloperByName, link);
}

void API::GotoGame() { Market::Open(Market::kAppPage, ApiInfor.BundleId); }

bool API::IsAppInstalled(const std::string& packageId) {
    Log::Info(" ********LaunchOtherApp {}", packageId);
    try {
        if (AppMarket::CanLaunch(packageId)) {
            Log::Info("**** exist {}", packageId);
            return true;
        }
    } catch (const std::runtime_error& error) {
        Log::Info("exception{}", error.what());
    }
    Log::Info("********* null {}", packageId);
    return false;
}

}  // namespace ember
