/*
 * Fills one cell of the shop and draws its lock, dot and frame from the profile and from what the
 * shop previews. SetData gives the cell its item, and CheckItem redraws it then, on enabling and
 * on UpdateShopSkin. A tap changes nothing in the profile: it hands the item to
 * SkinShopMgr::CheckSkin.
 */
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/figures/mix_skin.h"
#include "frame/localization/custom_localization.h"
#include "frame/profile/game_config.h"
#include "home/shop/skin_shop_mgr.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace GameConfig;

/// Where the lock icon sits while the level label shows under it.
constexpr Vec2 kLockOverLabel{0, 35};
constexpr auto kUnlockAtLevel = "Unlock At Level {0}";

}  // namespace

void SkinShopItem::Describe(Schema<SkinShopItem>& schema) {
    schema.Link("playerFire", &SkinShopItem::playerFire)
        .Link("playerIce", &SkinShopItem::playerIce)
        .Link("weapon", &SkinShopItem::weapon)
        .Link("frameImage", &SkinShopItem::frameImage)
        .Field("lockSprite", &SkinShopItem::lockSprite)
        .Field("clickSprite", &SkinShopItem::clickSprite)
        .Field("selectedSprite", &SkinShopItem::selectedSprite)
        .Link("checkEquipImage", &SkinShopItem::checkEquipImage)
        .Link("lockObject", &SkinShopItem::lockObject)
        .Link("lockedImage", &SkinShopItem::lockedImage)
        .Field("clickNotLock", &SkinShopItem::clickNotLock)
        .Field("clickLocked", &SkinShopItem::clickLocked)
        .Link("unlockLevelInfoText", &SkinShopItem::unlockLevelInfoText)
        .Link("notifObj", &SkinShopItem::notifObj)
        .Operation("ItemClick", &SkinShopItem::ItemClick);
}

void SkinShopItem::OnEnable() {
    ListenWhileEnabled(this, EventID::UpdateShopSkin, &SkinShopItem::CheckItem);
    // A cell without an item has nothing to look up yet; SetData brings about its first check.
    if (idSkin != kUnassigned) CheckItem();
}

void SkinShopItem::SetData(int id, SkinShopType group) {
    // SelectGroupTab calls this whenever its tab comes on, so later calls must end here, or the
    // figures would be dressed anew.
    if (idSkin != kUnassigned) return;
    idSkin = id;
    skinShopType = group;
    const bool isWeapon = group == SkinShopType::Sword;
    weapon->node->SetActive(isWeapon);
    playerFire->node->SetActive(!isWeapon);
    playerIce->node->SetActive(!isWeapon);
    if (!isWeapon) return static_cast<void>(Start(DressSkin()));
    weapon->image = SkinShopMgr::Instance()->GetImgWeapon(id);
    CheckItem();
}

Routine SkinShopItem::DressSkin() {
    const HeroPair figures{playerFire, playerIce};
    // The figures may not exist yet when the cell is filled, so dressing, the first check and the
    // idle wait for them.
    co_await UntilBothExist(figures);
    figures.Dress(idSkin, MixSkinManager::kNoWeapon);
    CheckItem();
    figures.Loop("Basic/idle");
}

void SkinShopItem::CheckItem() {
    // Undoes whatever an earlier check turned on, because ShowLock returns early on several paths
    // and leaves these parts alone.
    notifObj->SetActive(false);
    lockedImage->node->SetLocalPosition({});
    unlockLevelInfoText->node->SetActive(false);
    ShowLock();
    ShowFrame();
}

void SkinShopItem::ShowLock() {
    const bool isWeapon = skinShopType == SkinShopType::Sword;
    const bool isOwned = isWeapon ? IsUnlockedWeapon(idSkin) : IsUnlockedSkin(idSkin);
    lockObject->SetActive(!isOwned);
    if (isOwned) return;
    if (isWeapon)
        return notifObj->SetActive(API::Instance()->skinShopRemote.isUseSkillShop &&
                                   IsCollectedWeapon(idSkin));
    // A skin without a rescue level keeps the bare lock. With level 10 and GetlevelUnlock at 7,
    // the lock moves up and the label names level 10; from 10 on, the dot shows instead.
    const std::optional<int> level = Catalogue::RescueLevelOf(idSkin);
    if (!level) return;
    const bool isAhead = GetlevelUnlock() < *level;
    notifObj->SetActive(!isAhead);
    if (!isAhead) return;
    lockedImage->node->SetLocalPosition(kLockOverLabel);
    unlockLevelInfoText->text = CustomLocalization::Format(kUnlockAtLevel, *level);
    unlockLevelInfoText->node->SetActive(true);
}

void SkinShopItem::ShowFrame() {
    const Ref<SkinShopMgr> shop = SkinShopMgr::Instance();
    const bool isWeapon = skinShopType == SkinShopType::Sword;
    const bool isWorn = idSkin == (isWeapon ? SelectedWeapon : SelectedSkin);
    const bool isPreviewed = idSkin == (isWeapon ? shop->weaponIndex : shop->skinIndex);
    // Worn wins over previewed, so the worn item keeps its selected frame while it is on show.
    frameImage->image = isWorn ? selectedSprite : isPreviewed ? clickSprite : lockSprite;
    lockedImage->image = isWorn || isPreviewed ? clickNotLock : clickLocked;
    checkEquipImage->SetActive(isWorn);
}

void SkinShopItem::ItemClick() {
    const Ref<SkinShopMgr> shop = SkinShopMgr::Instance();
    // During a draw, skinIndex belongs to the shuffle, and a tap would overwrite it.
    if (shop->randoming) return;
    PlaySound("Click");
    frameImage->image = clickSprite;
    Log::Info("Show");
    shop->CheckSkin(idSkin, skinShopType);
}

}  // namespace ember
