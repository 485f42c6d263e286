/*
 * Adds the offer components to the registry in one call; a class that is missing from this list is
 * not registered here.
 */
#include "home/offers/offers.h"

#include "engine/scene/registry.h"
#include "home/offers/home_popups.h"
#include "home/offers/new_skin_ui.h"
#include "home/offers/popup_show_skin.h"
#include "home/offers/skin_in_game.h"
#include "home/offers/skin_offers.h"

namespace ember {

void RegisterOffers(Registry& registry) {
    registry
        .Add<NewSkinUI, GetSkinAdsHome, UnlockSkin, SkinInGame, PopupShowSkin, SpecialPack, CoinRequestUI>();
}

}  // namespace ember
