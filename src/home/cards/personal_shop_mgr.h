#pragma once

#include "frame/singleton.h"

namespace ember {

class PersonalItem;

/// The personal shop: four cards, each dealt a locked skin of the remote list, which the player earns with
/// rewarded ads. A new hand is dealt once all four skins are owned. A dot on its home button says that a skin
/// can be taken.
class PersonalShopMgr final : public SceneSingleton<PersonalShopMgr> {
public:
    /// Card i has `itemIndex` i.
    std::vector<Ref<PersonalItem>> personalItems;
    /// The skin of each card.
    std::vector<int> dataList;
    /// What a new hand is dealt from.
    std::vector<int> lockSkinList;

    static void Describe(Schema<PersonalShopMgr>& schema);

    /// Lays out the saved hand, or deals one.
    void SetData(bool forceDisableButton, const std::function<void()>& callback = {});
    /// Deals a new hand, while there are skins enough.
    void Refresh();
    /// At least `count` entries of the remote list hold a locked skin.
    static bool CheckSkinEnough(int count);
    void CheckTut();
    void CheckPersionalNotif();
    void Close();

private:
    void OnCreate() override;

    /// Offered while a hand is dealt and a listed skin is still locked.
    void ShowButton();
    /// The hand that is saved, if there is one.
    static bool HasHand();

    Ref<Node> buttonIcon;
    Ref<Node> persionalShopNotif;
    Ref<Node> handTut;
};

}  // namespace ember
