/*
 * Registers the shop's page component and its cell component together.
 */
#include "home/shop/shop.h"

#include "engine/scene/registry.h"
#include "home/shop/skin_shop_mgr.h"

namespace ember {

void RegisterShop(Registry& registry) { registry.Add<SkinShopMgr, SkinShopItem>(); }

}  // namespace ember
