/*
 * Switches the tabs of a shop and opens and closes the detail panels of its entries. The node
 * lists belong together by position: the same index in shop, btnShop and btnShopSelected makes up
 * one tab. What is open is kept nowhere but in the nodes themselves, and the one saved value read
 * here is the key of a pet.
 */
#include "home/levels/old_shop.h"

#include "home/shown.h"
#include "platform/preferences.h"

namespace ember {

void shopController::Describe(Schema<shopController>& schema) {
    schema.Link("shop", &shopController::shop)
        .Link("btnShop", &shopController::btnShop)
        .Link("btnShopSelected", &shopController::btnShopSelected)
        .Link("detailPet", &shopController::detailPet)
        .Link("detailItem", &shopController::detailItem)
        .Link("detailCombo", &shopController::detailCombo)
        .Link("detailGold", &shopController::detailGold)
        .Link("detailStamina", &shopController::detailStamina)
        .Field("Pet", &shopController::Pet)
        .Operation("btnShopSelect", &shopController::btnShopSelect)
        .Operation("btn_detailPet", &shopController::btn_detailPet)
        .Operation("btnXPet", &shopController::btnXPet)
        .Operation("btn_detailItem", &shopController::btn_detailItem)
        .Operation("btnXItem", &shopController::btnXItem)
        .Operation("btn_detailCombo", &shopController::btn_detailCombo)
        .Operation("btnXCombo", &shopController::btnXCombo)
        .Operation("btn_detailCombo2", &shopController::btn_detailCombo2)
        .Operation("btndetailGold", &shopController::btndetailGold)
        .Operation("btndetailStamina", &shopController::btndetailStamina)
        .Operation("xgoldStam", &shopController::xgoldStam);
}

void shopController::btnShopSelect(int index) {
    // The length of shop sets how many tabs are gone through. With index 1 of three, tab 1 shows
    // its page and its selected button, and tabs 0 and 2 show their plain buttons.
    for (int tab = 0; tab < std::ssize(shop); ++tab) {
        Show(shop, tab, tab == index);
        Show(btnShopSelected, tab, tab == index);
        Show(btnShop, tab, tab != index);
    }
}

void shopController::btn_detailPet(int index) {
    // A key that reads other than 0 keeps the panel from opening, but does not close one already
    // open.
    if (index < std::ssize(Pet) && Preferences::GetInt(Pet[index]) == 0) Show(detailPet, index, true);
}

void shopController::btnXPet(int index) {
    Log::Info("{}", index);
    Show(detailPet, index, false);
}

void shopController::btndetailGold() { SetShown(detailGold, true); }

void shopController::btndetailStamina() { SetShown(detailStamina, true); }

void shopController::xgoldStam() {
    // With both panels open, the first call closes the gold panel and the second the stamina
    // panel.
    if (detailGold && detailGold->IsActive()) detailGold->SetActive(false);
    else SetShown(detailStamina, false);
}

// An index outside the list does nothing, so lists shorter than shop do no harm in btnShopSelect.
void shopController::Show(const std::vector<Ref<Node>>& list, int index, bool shown) {
    if (index >= 0 && index < std::ssize(list)) SetShown(list[index], shown);
}

}  // namespace ember
