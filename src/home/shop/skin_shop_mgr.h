#pragma once

#include "engine/graphics/picture.h"
#include "frame/pending_grant.h"
#include "frame/singleton.h"
#include "home/catalogue/catalogue.h"
#include "home/shop/hero_pair.h"

namespace ember {

class Button;
class Label;
class SkinShopItem;
class Sprite;
class Toggle;

/// The skin shop, the home screen's page "SkinPage": the catalogue in four tabs, one for each unlock group, a
/// preview of the item tapped last on the two heroes, and what can be done with it: wear it, try it or get it
/// for an ad, or draw a random coin skin for coins.
class SkinShopMgr final : public SceneSingleton<SkinShopMgr> {
public:
    /// What the preview shows; the cells frame themselves by them.
    int skinIndex = 0;
    int weaponIndex = 0;
    /// A coin draw is running, and the page takes no taps.
    bool randoming = false;

    static void Describe(Schema<SkinShopMgr>& schema);

    void SelectPremiumTab(bool isOn) { SelectGroupTab(SkinShopType::Premium, isOn); }
    void SelectRescuseTab(bool isOn) { SelectGroupTab(SkinShopType::Rescue, isOn); }
    void SelectCoinTab(bool isOn) { SelectGroupTab(SkinShopType::Coin, isOn); }
    void SelectSwordTab(bool isOn) { SelectGroupTab(SkinShopType::Sword, isOn); }
    void SetShowTab(int tab);

    /// Previews a skin, or a weapon with `SkinShopType::Sword`, and offers what its group allows.
    void CheckSkin(int id, SkinShopType group);
    Picture GetImgWeapon(int id) const;

    void SelectSkinClick();
    void TryClick();
    void GetAdsClick();
    void StartRandom();
    void Close();

private:
    /// A coin draw, drawn in full as it is paid: the skins that it lights up in turn, the last of which it
    /// gives.
    struct Draw {
        std::vector<int> highlights;
        PendingGrant skin;
    };

    /// Where the fields of one tab are.
    struct TabParts;
    static const TabParts& PartsOf(SkinShopType tab);

    void OnEnable() override;

    Routine Open();
    void SelectGroupTab(SkinShopType group, bool isOn);
    void SelectTab(SkinShopType tab);
    void ShowButtons(SkinShopType group, int id);
    void UpdateCurrentButtonSkinShop();
    void UpdateButtonRandom();
    void ShowNextPrice();
    void CheckNotifTab();
    void PlayStartAnimation(int weapon);
    void SetAnimAttack(int weapon);
    void Idle();
    void Cheer();
    void Wear(int id, SkinShopType group);
    void Lock(bool locked);
    Routine Shuffle(Draw draw);
    HeroPair Heroes() const { return {playerFire, playerIce, boyknifeS3, girlknifeS3}; }
    bool IsPreviewWorn() const;

    Ref<Node> selectButton;
    Ref<Label> selectButtonText;
    Ref<Node> tryButton;
    Ref<Label> tryButtonText;
    Ref<Node> getAdsButton;
    Ref<Node> buyRandomButton;
    Ref<Button> closeSkinShopPopupButton;
    Picture selectedSprite;
    Picture selectSprite;
    Picture graySprite;

    // Each tab's toggle, grid, cells in order and dots.
    Ref<Toggle> togglePremiun;
    Ref<Toggle> toggleRescue;
    Ref<Toggle> toggleCoin;
    Ref<Toggle> toggleWeapon;
    Ref<Node> premiumScroll;
    Ref<Node> rescueScroll;
    Ref<Node> coinScroll;
    Ref<Node> swordScroll;
    std::vector<Ref<SkinShopItem>> skinPremiunItems;
    std::vector<Ref<SkinShopItem>> skinRescueItems;
    std::vector<Ref<SkinShopItem>> skinCoinItems;
    std::vector<Ref<SkinShopItem>> skinWeaponItems;
    std::vector<Ref<Node>> premiumTabNotif;
    std::vector<Ref<Node>> rescueTabNotif;
    std::vector<Ref<Node>> coinTabNotif;
    std::vector<Ref<Node>> weaponTabNotif;

    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    Ref<Node> boyknifeS3;
    Ref<Node> girlknifeS3;
    Ref<Label> skinCostText;
    /// By weapon, for the weapon cells.
    std::vector<Picture> weapons;
    /// Opens when the coins do not reach the next draw.
    Ref<Node> coinRequest;

    SkinShopType skinShopType = SkinShopType::Premium;
    SkinShopType tabSelected = SkinShopType::Premium;
    /// The weapon that was last seen attacking, whose folder the idle takes.
    int weponSelected = 0;
    /// The cheer's end has been dealt with.
    bool justSet = false;
};

/// One cell of a tab of the skin shop: a skin on two small heroes, or a weapon, with its lock and its frame.
class SkinShopItem final : public Component {
public:
    static void Describe(Schema<SkinShopItem>& schema);

    /// Takes effect once: a cell keeps its first item.
    void SetData(int id, SkinShopType group);
    void ItemClick();
    void CheckItem();

private:
    static constexpr int kUnassigned = -10;

    void OnEnable() override;
    Routine DressSkin();
    void ShowLock();
    void ShowFrame();

    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    Ref<Sprite> weapon;
    Ref<Sprite> frameImage;
    Picture lockSprite;
    Picture clickSprite;
    Picture selectedSprite;
    Ref<Node> checkEquipImage;
    Ref<Node> lockObject;
    Ref<Sprite> lockedImage;
    Picture clickNotLock;
    Picture clickLocked;
    Ref<Label> unlockLevelInfoText;
    Ref<Node> notifObj;

    SkinShopType skinShopType = SkinShopType::Premium;
    int idSkin = kUnassigned;
};

}  // namespace ember
