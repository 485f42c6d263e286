#pragma once

#include "engine/script.h"
#include "home/shop/hero_pair.h"

namespace ember {

class Label;

/// The new skin page: after a won level, the skin freed from the cage or the weapon picked up, which an ad
/// makes the player's own. With `freeSkinPanel` it is instead the free gift of a level's HUD: the first
/// locked coin skin, or else the first locked weapon, for nothing.
class NewSkinUI final : public Component {
public:
    static void Describe(Schema<NewSkinUI>& schema);

    void GetSkin();
    void ClosePopup();
    void GetFreeSkin();
    void ShowBackButton() { backButton->SetActive(true); }

private:
    void OnEnable() override;
    void OpenFreeGift();
    Routine SetSkin(int skin, int weapon);
    void SetWinAnimation();
    void SetAnimationWinState_Complete();
    void DanceAnimation();
    void AnimationState_Complete();
    Routine SetAnimIE();
    void SetAnimAttack(int weaponID);
    std::string LoadNameAnim(std::string_view name) const;
    void FinishClose();
    HeroPair Heroes() const { return {playerFire, playerIce, boyknifeS3, girlknifeS3}; }

    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    Ref<Node> backButton;
    Ref<Label> titleText;
    Ref<Node> boyknifeS3;
    Ref<Node> girlknifeS3;
    bool freeSkinPanel = false;

    /// It shows a skin, and not a weapon.
    bool isSkinPopup = true;
    /// Whose folder and attack the heroes play.
    int indexWeapon = 0;
    /// An ad has been watched on this page.
    bool getAdSkin = false;
    bool justSetDance = false;
    /// The first, shorter wait before an attack is over.
    bool justOpen = false;
    int freeSkinIndex = 0;
    int freeWeaponIndex = 0;
    bool isClosing = false;
};

}  // namespace ember
