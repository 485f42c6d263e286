/*
 * Adds the services' script types to the registry it is given: those named here by `Add`, then the
 * framework's ads and the promotions, each through a function of its own on that same registry.
 */
#include "services/services.h"

#include "services/ads/banner_layout.h"
#include "services/analytics/button_follow.h"
#include "services/analytics/tracking.h"
#include "services/api.h"
#include "services/framework_ads/framework_ads.h"
#include "services/markers.h"
#include "services/popups/mobile_notification_manager.h"
#include "services/popups/store_popups.h"
#include "services/promotion/promotion.h"

namespace ember {

void RegisterServices(Registry& registry) {
    registry
        .Add<API, MediationManager, CheckPanelBannerAds, CanvasDetechBanner, UIShowingBanner, AdsDisplay>();
    registry.Add<ButtonFollow, Kelmox::Analytics::TrackingManager>();
    registry.Add<MobileNotificationManager, starControl, RatePanel, checkVersionGame, UpdateGames>();
    registry.Add<MobileNotificationManagerIOS, OpenUrls, AFramework::CloudService::CloudMessaging>();
    // A type that belongs to either of these two groups is added in its function, not in the lists
    // above.
    RegisterFrameworkAds(registry);
    RegisterPromotion(registry);
}

}  // namespace ember
