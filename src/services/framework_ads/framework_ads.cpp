/*
 * Registers the dispatcher, the ads manager and the mediation adapter in one call, so that the
 * caller needs none of their headers.
 */
#include "services/framework_ads/framework_ads.h"

#include "engine/scene/registry.h"
#include "services/framework_ads/ads_manager.h"
#include "services/framework_ads/main_thread_dispatcher.h"
#include "services/framework_ads/mediation_adapter.h"

namespace ember {

void RegisterFrameworkAds(Registry& registry) {
    registry.Add<AFramework::MainThreadDispatcher, AFramework::Ads::AdsManager,
                 AFramework::Ads::MediationAdapter>();
}

}  // namespace ember
