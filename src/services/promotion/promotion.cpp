/*
 * Adds the promotion manager and the promotion view to the registry, which keeps callers free of
 * both headers.
 */
#include "services/promotion/promotion.h"

#include "engine/scene/registry.h"
#include "services/promotion/promo_manager.h"
#include "services/promotion/promo_player.h"

namespace ember {

void RegisterPromotion(Registry& registry) {
    registry.Add<AFramework::Promo::APromoManager, AFramework::Promo::APromoPlayer>();
}

}  // namespace ember
