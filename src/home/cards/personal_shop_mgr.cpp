/*
 * Deals the hand of the shop, gives each card its skin, and keeps the home button, its dot and the
 * tutorial hand in step with the saved profile. SetData either reads the saved hand back or draws
 * a new one, which the cards then save themselves. The cards call back through Instance: CheckTut
 * when a cover is first opened, and Refresh once all the skins are owned. UpdateData events redo
 * the button and the dot.
 */
#include "home/cards/personal_shop_mgr.h"

#include "engine/animation/tween_player.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/cards/card_keys.h"
#include "home/cards/personal_item.h"
#include "home/shown.h"
#include "services/api.h"

namespace ember {

void PersonalShopMgr::Describe(Schema<PersonalShopMgr>& schema) {
    schema.Link("personalItems", &PersonalShopMgr::personalItems)
        .Link("buttonIcon", &PersonalShopMgr::buttonIcon)
        .Link("persionalShopNotif", &PersonalShopMgr::persionalShopNotif)
        .Link("handTut", &PersonalShopMgr::handTut)
        .Operation("Close", &PersonalShopMgr::Close);
}

void PersonalShopMgr::OnCreate() {
    if (!CheckInstance()) return;
    // Comes before the two checks: ShowButton needs the hand that this may save, and the dot needs
    // the skin and list place that it gives each card.
    SetData(false);
    ShowButton();
    CheckPersionalNotif();
    RegisterListener(this, EventID::UpdateData, [this] {
        ShowButton();
        CheckPersionalNotif();
    });
    CheckTut();
}

bool PersonalShopMgr::HasHand() { return CardKeys::SkinOf(0) != 0; }

// With no hand dealt, and none to deal, the shop would show four empty cards: it is not offered then.
void PersonalShopMgr::ShowButton() { SetShown(buttonIcon, HasHand() && CheckSkinEnough(1)); }

void PersonalShopMgr::SetData(bool forceDisableButton, const std::function<void()>& callback) {
    if (HasHand()) {
        dataList.clear();
        for (int card = 0; card < std::ssize(personalItems); ++card)
            dataList.push_back(CardKeys::SkinOf(card));
    } else {
        lockSkinList.clear();
        for (const int skin : API::Instance()->skinShopRemote.skinIndex) {
            if (!GameConfig::IsUnlockedSkin(skin)) lockSkinList.push_back(skin);
        }
        if (lockSkinList.size() >= personalItems.size()) {
            dataList.clear();
            for (size_t card = 0; card < personalItems.size(); ++card) {
                const auto drawn =
                    static_cast<size_t>(Random().Int(0, static_cast<int>(lockSkinList.size())));
                dataList.push_back(lockSkinList[drawn]);
                // A drawn entry leaves the list, so no entry is dealt twice within a hand.
                lockSkinList.erase(lockSkinList.begin() + static_cast<std::ptrdiff_t>(drawn));
            }
        }
    }
    // Without a hand, the cards stay as they are.
    for (size_t card = 0; card < personalItems.size() && card < dataList.size(); ++card)
        personalItems[card]->UpdateItem(dataList[card], forceDisableButton);
    if (callback) callback();
}

bool PersonalShopMgr::CheckSkinEnough(int count) {
    const std::vector<int>& listed = API::Instance()->skinShopRemote.skinIndex;
    return std::ranges::count_if(listed, [](int skin) { return !GameConfig::IsUnlockedSkin(skin); }) >= count;
}

void PersonalShopMgr::Refresh() {
    // Checked before the cards are emptied: with fewer than four locked entries, the old hand
    // stays saved.
    if (!CheckSkinEnough(CardKeys::kCards)) return;
    for (const Ref<PersonalItem>& card : personalItems) card->Reset();
    // The emptied cards make HasHand false, so this deals. The heroes are dressed in the callback,
    // when each card has its new skin.
    SetData(true, [this] {
        for (const Ref<PersonalItem>& card : personalItems) card->SetSkin();
    });
}

void PersonalShopMgr::CheckTut() { SetShown(handTut, !CardKeys::HasTutCard); }

void PersonalShopMgr::CheckPersionalNotif() {
    const bool isDue = std::ranges::any_of(personalItems, [](const Ref<PersonalItem>& card) {
        // An empty card is ruled out first, as IsClaimable does not test for one.
        return CardKeys::SkinOf(card->itemIndex) != 0 && card->IsClaimable();
    });
    SetShown(persionalShopNotif, isDue);
    if (isDue) TweenPlayer::RestartAll(persionalShopNotif);
}

void PersonalShopMgr::Close() {
    PlaySound("Click");
    GameTool::UIManager::Instance()->ShowDefaultPage();
}

}  // namespace ember
