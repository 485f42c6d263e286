/*
 * Runs a room of chests that are opened with keys. A tap goes from ChestItem to ChestCompleted,
 * which checks the keys, picks the reward by the count of openings and hands it back to the chest;
 * the chest spends the key, waits out its opening, pays and shows. The two best prizes are drawn
 * once, in Build, and kept for the fourth and seventh openings. Both classes read AvailableKeys
 * and OpenChest lowers it, so the order of reads around that call matters.
 */
#include "home/rewards/chest_completed.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/figures/mix_skin.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"
#include "home/main_menu_manager.h"
#include "home/rewards/reward_figures.h"
#include "home/rewards/reward_widgets.h"
#include "home/shown.h"
#include "services/ads/rewarded_offer.h"

namespace ember {
namespace {

using namespace GameConfig;

constexpr float kRewardDelay = 1;
constexpr float kRiseSeconds = 0.5f;
/// How far each display rises as it comes out, by kind.
constexpr std::array kRise{14.0f, 14.0f, 14.0f, 7.0f, 10.0f};
constexpr int kKeysOfAnAd = 3;
constexpr int kOpeningsBeforeClose = 3;
constexpr int kWeaponOpening = 4;
constexpr int kSkinOpening = 7;
constexpr float kCardScale = 0.9f;
constexpr float kCardSpeed = 200;

/// Owed from the moment the key is spent, so that closing the room, or the game, early loses nothing.
PendingGrant GrantOf(int kind, int value) {
    // The value is an amount for coins, hearts and the magnet, and an id for a skin or a weapon.
    switch (kind) {
        case ChestItem::Coins: return PendingGrant([value] { Gold += static_cast<float>(value); });
        case ChestItem::Hearts: return PendingGrant([value] { Heart += static_cast<float>(value); });
        case ChestItem::Magnet: return PendingGrant([value] { MagnetTime += static_cast<float>(value); });
        case ChestItem::SkinKind: return PendingGrant([value] { Catalogue::GrantSkin(value); });
        default: return PendingGrant([value] { Catalogue::GrantWeapon(value); });
    }
}

/// Any item of the list that is not owned; -1 for none.
int AnyLocked(const auto& items, bool (*isOwned)(int)) {
    std::vector<int> locked;
    for (const int item : items) {
        if (!isOwned(item)) locked.push_back(item);
    }
    return locked.empty() ? -1 : Utils::GetRandom(locked);
}

}  // namespace

void ChestItem::Describe(Schema<ChestItem>& schema) {
    schema.Link("chestItem", &ChestItem::chestItem)
        .Link("playerFire", &ChestItem::playerFire)
        .Link("playerIce", &ChestItem::playerIce)
        .Link("rewardObject", &ChestItem::rewardObject)
        .Link("swordImage", &ChestItem::swordImage)
        .Operation("Tap", &ChestItem::Tap);
}

void ChestItem::Tap() { ChestCompleted::Instance()->OpenChestItem(*this); }

// The caller must have checked that there is a key, as the count is not tested here. isOpened is
// set before the wait, so a second tap during the opening spends nothing.
void ChestItem::OpenChest(int index, int value) {
    if (isOpened) return;
    AvailableKeys -= 1;
    isOpened = true;
    kind = index;
    amount = value;
    SetShown(rewardObject, true);
    Start(Open(GrantOf(kind, amount)));
}

// The routine takes the grant by value, so the grant lives in the routine and not in the chest.
// Payment comes before the events, so that a listener which reads the amounts finds the new ones.
Routine ChestItem::Open(PendingGrant reward) {
    if (chestItem) chestItem->Play("open");
    PlaySound("OpenBox");
    co_await RealSeconds(kRewardDelay);
    reward.Pay();
    ShowReward(true);
    PostEvent(this, EventID::UpdateData);
    PostEvent(this, EventID::UpdateCoin);
    // The kinds from SkinKind on change what is owned, not an amount.
    if (kind >= SkinKind) Catalogue::Announce(this);
}

void ChestItem::OnEnable() {
    // Closed while it was opening: the reward has been paid, and is shown at once.
    if (!isOpened || isShown) return;
    // Started at its full length, the animation stands at its end at once.
    if (chestItem) chestItem->Play("open", {.startTime = chestItem->Duration("open")});
    SetShown(rewardObject, true);
    ShowReward(false);
}

void ChestItem::ShowReward(bool rises) {
    isShown = true;
    // The kind is also the index of the display below rewardObject, so those children must keep
    // the order of the kinds.
    const Ref<Node> display = rewardObject ? rewardObject->Child(kind) : nullptr;
    if (!display) return;
    if (kind == SkinKind) Start(DressPair(playerFire, playerIce, {amount, MixSkinManager::kNoWeapon, 0}));
    else if (kind == WeaponKind && swordImage)
        swordImage->image = ChestCompleted::Instance()->SwordOf(amount);
    else SetText(display->GetBelow<Label>(), fmt::format("+{}", amount));
    display->SetActive(true);
    if (rises) Tween::LocalMoveY(display, display->LocalPosition().y + kRise.at(kind), kRiseSeconds);
}

void ChestCompleted::Describe(Schema<ChestCompleted>& schema) {
    schema.Field("coinRewardValues", &ChestCompleted::coinRewardValues)
        .Field("heartRewardValues", &ChestCompleted::heartRewardValues)
        .Field("magnetRewardValues", &ChestCompleted::magnetRewardValues)
        .Link("closeButton", &ChestCompleted::closeButton)
        .Link("getKeyButtonAds", &ChestCompleted::getKeyButtonAds)
        .Link("chooseObject", &ChestCompleted::chooseObject)
        .Link("keysImage", &ChestCompleted::keysImage)
        .Link("bestPrizeFrameSkin", &ChestCompleted::bestPrizeFrameSkin)
        .Link("noneSkin", &ChestCompleted::noneSkin)
        .Link("bestPrizeFrameSkill", &ChestCompleted::bestPrizeFrameSkill)
        .Link("noneSkill", &ChestCompleted::noneSkill)
        .Link("playerFire", &ChestCompleted::playerFire)
        .Link("playerIce", &ChestCompleted::playerIce)
        .Link("skillImage", &ChestCompleted::skillImage)
        .Field("swordSpites", &ChestCompleted::swordSpites)
        .Operation("GetKeyChest", &ChestCompleted::GetKeyChest)
        .Operation("ClosePopup", &ChestCompleted::ClosePopup);
}

void ChestCompleted::OnEnable() {
    // Built once: when the room is enabled again, the count of openings and the drawn prizes are
    // as they were left.
    if (!std::exchange(isBuilt, true)) Build();
}

void ChestCompleted::Build() {
    SetShown(closeButton, false);
    SetShown(getKeyButtonAds, false);
    SetShown(chooseObject, true);
    RefreshKeys();
    skillIndex = AnyLocked(skinWeaponDefaults, &IsUnlockedWeapon);
    skinIndex = AnyLocked(skinCoinDefaults, &IsUnlockedSkin);
    SetShown(bestPrizeFrameSkin, skinIndex != -1);
    SetShown(noneSkin, skinIndex == -1);
    if (skinIndex != -1) Start(DressPair(playerFire, playerIce, {skinIndex, MixSkinManager::kNoWeapon, 0}));
    SetShown(bestPrizeFrameSkill, skillIndex != -1);
    SetShown(noneSkill, skillIndex == -1);
    if (skillIndex != -1 && skillImage) skillImage->image = SwordOf(skillIndex);
}

std::pair<int, int> ChestCompleted::RewardOf(int opening) const {
    // The upper bound is left out, hence the + 1 that lets Magnet in. With openedCount at 3 the
    // opening is 4, and this draw gives way to the weapon, or to coins when Build found none
    // locked.
    int kind = Random().Int(ChestItem::Coins, ChestItem::Magnet + 1);
    if (opening == kWeaponOpening) kind = skillIndex != -1 ? ChestItem::WeaponKind : ChestItem::Coins;
    if (opening == kSkinOpening) kind = skinIndex != -1 ? ChestItem::SkinKind : ChestItem::Hearts;
    switch (kind) {
        case ChestItem::Coins: return {kind, Utils::GetRandom(coinRewardValues)};
        case ChestItem::Hearts: return {kind, Utils::GetRandom(heartRewardValues)};
        case ChestItem::Magnet: return {kind, Utils::GetRandom(magnetRewardValues)};
        case ChestItem::SkinKind: return {kind, skinIndex};
        default: return {kind, skillIndex};
    }
}

void ChestCompleted::OpenChestItem(ChestItem& chestItem) {
    if (chestItem.isOpened) return;
    // Remembered now, because OpenChest lowers the count: with one key left it reads 0 afterwards.
    // Without a key the chest stays shut, and the ad for more keys is offered instead.
    const bool spendsKey = AvailableKeys >= 1;
    if (spendsKey) {
        const auto [kind, value] = RewardOf(openedCount + 1);
        chestItem.OpenChest(kind, value);
        if (++openedCount >= kOpeningsBeforeClose) SetShown(closeButton, true);
    }
    // After the last chest a key has no use, so none is offered.
    if (AvailableKeys <= 0 && openedCount != kChests) {
        SetShown(getKeyButtonAds, true);
        SetShown(chooseObject, false);
    }
    // isHasKey still tells the state before this opening, since RefreshKeys comes after it.
    if (spendsKey && isHasKey) FlyKey(chestItem);
    RefreshKeys();
}

void ChestCompleted::FlyKey(const ChestItem& chestItem) {
    // The count after spending is the index of the emptied image: going from 3 keys to 2 gives
    // keysImage[2], the third. Five keys leave 4, which is held down to 2.
    const size_t spent = static_cast<size_t>(std::clamp<int>(AvailableKeys, 0, 2));
    const Template& card = PoolingManager::Instance()->keyChestFakeTemplate;
    if (spent >= keysImage.size() || !card || chestItem.node->ChildCount() == 0) return;
    const Ref<Node> copy = card.Instantiate({.parent = node, .position = keysImage[spent]->Position()});
    copy->SetLocalScale(kCardScale);
    // The card is given a speed and not a time, so a far chest takes longer: 600 units take three
    // seconds.
    Tween::Move(copy, chestItem.node->Child(0)->Position(), PerSecond(kCardSpeed))
        .Eased(Ease::InOutQuad)
        .OnComplete({this, [copy] {
                         Tween::StopAll(copy);
                         copy->Destroy();
                     }});
}

void ChestCompleted::GetKeyChest() {
    OfferReward(RewardID::GetMoreKeyChest, {this, [this] {
                                                // The reward turns back the switch that
                                                // OpenChestItem made when the keys ran out, so the
                                                // player can choose again.
                                                AvailableKeys += kKeysOfAnAd;
                                                SetShown(getKeyButtonAds, false);
                                                SetShown(chooseObject, true);
                                                RefreshKeys();
                                            }});
}

void ChestCompleted::ClosePopup() {
    node->SetActive(false);
    MainMenuManager::Instance()->SetElements();
}

void ChestCompleted::RefreshKeys() {
    // Two keys show images 0 and 1; keys beyond the number of images are held but not seen.
    for (size_t image = 0; image < keysImage.size(); ++image)
        SetShown(keysImage[image], static_cast<int>(image) < AvailableKeys);
    isHasKey = AvailableKeys > 0;
}

}  // namespace ember
