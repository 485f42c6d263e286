#pragma once

#include "engine/graphics/picture.h"
#include "frame/singleton.h"

namespace ember {

class Button;
class Label;
class Skeleton;
class Sprite;

/// The face of one sector of the wheel: its picture, or a weapon's, and its amount.
class ItemSpin final : public Component {
public:
    static void Describe(Schema<ItemSpin>& schema);

    void SetData(const Picture& _img, const std::string& _amount, bool showWeapon, bool showVFX);

private:
    Ref<Sprite> iconItem;
    Ref<Sprite> weapon;
    Ref<Label> amount;
    Ref<Node> VFX;
};

/// The lucky wheel: a free spin every two hours of the device's clock, counted from the claim of the last
/// one, and spins for an ad at any time. A spin lands on a sector by chance, and its prize is claimed plain
/// or, after another ad, doubled.
class SpinManager final : public Component {
public:
    static constexpr float kSpinSeconds = 6;

    static void Describe(Schema<SpinManager>& schema);

    void StartSpin(bool ads);
    void ClickBtnGetReward();
    void ClickBtnX2Reward();
    /// The popup has closed.
    void ClosePopup();

    /// The sector won, and the angle that the wheel rests at.
    int index = 0;
    float startAngle = 0;

private:
    enum Kind { Coins, Hearts, Blank, SkinOne, SkinTwo, WeaponKind };

    void OnEnable() override;
    void OnFrame() override;

    void CheckFreeSpin();
    void ShowFreeSpin(bool isDue);
    Routine CountDown();
    void FillFaces();
    void FillFace(size_t face, bool highlighted);
    int WeaponToShow() const;
    /// A skin or weapon that the sector gives and that the player lacks; none when it pays coins instead.
    std::optional<int> ItemOf(int kind) const;
    const Picture& PictureOf(int kind) const;
    void Spin();
    void LockButtons(bool locked);
    void ShowResult();
    void ShowPanel(bool isNewItem);
    Routine DelayDecline();
    void Pay(int times);
    void AfterSpin();

    int fullCircles = 5;
    std::vector<int> sectorsAngles{45, 90, 135, 180, 225, 270, 315, 360};
    Ref<Node> btnSpin;
    Ref<Node> btnSpinAds;
    Ref<Button> closeButton;
    Ref<Button> heartButton;
    Ref<Button> coinButton;
    Ref<Node> Circle;
    Ref<Node> timeObject;
    Ref<Node> coinXRewardObj;
    Ref<Node> heartXRewardObj;
    float currentLerpRotationTime = 0;
    float finalAngle = 0;
    int idWeaponShow = 0;
    std::vector<Picture> imgIcons;
    Ref<Sprite> imgReward;
    bool isStarted = false;
    bool justFreeSpin = false;
    std::vector<Ref<ItemSpin>> listItemSpin;
    std::vector<int> listType;
    std::vector<int> listValue;
    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    Ref<Node> RewardPanel;
    Ref<Node> x2Btn;
    Ref<Node> nothanksBtn;
    Ref<Node> getSkinBtn;
    Ref<Label> getSkinText;
    Ref<Label> timePackOfferText;
    float timeRemaining = 0;
    Ref<Label> txtReward;
    Ref<Label> valueCoinXRewardText;
    Ref<Label> valueHeartXRewardText;
    /// By weapon id.
    std::vector<Picture> weapons;
};

}  // namespace ember
