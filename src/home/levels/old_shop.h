#pragma once

#include "engine/script.h"

namespace ember {

/// The tabs of an older shop, with the panels of their entries. The home screen does not lead to it.
class shopController final : public Component {
public:
    /// The last one made.
    static inline constinit ClassWide<Ref<shopController>> SC;

    static void Describe(Schema<shopController>& schema);

    void btnShopSelect(int index);
    /// Only for a pet that has not been had.
    void btn_detailPet(int index);
    void btnXPet(int index);
    void btn_detailItem(int index) { Show(detailItem, index, true); }
    void btnXItem(int index) { Show(detailItem, index, false); }
    void btn_detailCombo(int index) { Show(detailCombo, index, true); }
    void btnXCombo(int index) { Show(detailCombo, index, false); }
    void btn_detailCombo2() { Show(detailCombo, 0, true); }
    void btndetailGold();
    void btndetailStamina();
    /// Closes the gold panel if it is open, and else the stamina panel.
    void xgoldStam();

private:
    void OnCreate() override { SC = this; }
    void OnStart() override { btnShopSelect(0); }

    static void Show(const std::vector<Ref<Node>>& list, int index, bool shown);

    std::vector<Ref<Node>> shop;
    std::vector<Ref<Node>> btnShop;
    std::vector<Ref<Node>> btnShopSelected;
    std::vector<Ref<Node>> detailPet;
    std::vector<Ref<Node>> detailItem;
    std::vector<Ref<Node>> detailCombo;
    Ref<Node> detailGold;
    Ref<Node> detailStamina;
    /// The saved key of each pet.
    std::vector<std::string> Pet;
};

}  // namespace ember
