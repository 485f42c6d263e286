/*
 * Enters the three component types of the personal shop in the registry with one call.
 */
#include "home/cards/cards.h"

#include "engine/scene/registry.h"
#include "home/cards/personal_item.h"
#include "home/cards/personal_shop_mgr.h"

namespace ember {

void RegisterCards(Registry& registry) { registry.Add<PersonalShopMgr, PersonalItem, PetTutorial>(); }

}  // namespace ember
