/*
 * Tells the registry which component types the home screen consists of. RegisterHome adds the
 * general ones itself and passes the same registry on to the functions of the larger groups.
 */
#include "home/home.h"

#include "engine/scene/registry.h"
#include "home/cards/cards.h"
#include "home/fly_in/add_item_effect_manager.h"
#include "home/fly_in/adding_items_ads.h"
#include "home/home_skin_ui.h"
#include "home/levels/level_select.h"
#include "home/levels/old_level_grid.h"
#include "home/levels/old_shop.h"
#include "home/main_menu_manager.h"
#include "home/more_modes.h"
#include "home/offers/offers.h"
#include "home/rewards/rewards.h"
#include "home/shop/shop.h"
#include "home/word/word.h"

namespace ember {

void RegisterHome(Registry& registry) {
    registry
        .Add<MainMenuManager, MoreModeGamePopup, VictoryPanel, HomeSkinUI, RandomAnimPlayer,
             AddItemEffectManager, AddingItemsAds, ItemSelectLevelController, SelectLevelPanel, selectLevel,
             CreateLevel, LevelPage, LevelInfo, DropdownHandlerSelectLevel, shopController>();
    // The shop, offers, rewards, word and cards register through functions of their own, so their
    // types do not appear in the list above.
    RegisterShop(registry);
    RegisterOffers(registry);
    RegisterRewards(registry);
    RegisterWord(registry);
    RegisterCards(registry);
}

}  // namespace ember
