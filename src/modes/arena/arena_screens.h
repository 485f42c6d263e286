#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/control.h"
#include "frame/singleton.h"

namespace ember {

/// The arena's HUD: back, hint with its count, and replay. It starts the first level.
class ArenaMainPanel final : public SceneSingleton<ArenaMainPanel> {
public:
    Ref<Node> resultPanel;
    Ref<Node> requestHintPanel;
    Ref<Button> backHomeButton;
    Ref<Button> hintButton;
    Ref<Button> replayLevelButton;
    Ref<Label> displayValueHintText;
    Ref<Node> requestCoinPopup;

    static void Describe(Schema<ArenaMainPanel>& schema);

    void StartGameButtonClick();
    void SetUIPlayGame();
    void SetUIStartGame();
    void UpdateHint();
    void ShowResult();
    void ShowRequestCoinPopup();
    void BackHomeButtonClick();
    void HintButtonClick();
    void ReplayLevelButtonClick();
    void BackGameToMainButtonClick();

private:
    void OnCreate() override;
    void OnStart() override { StartGameButtonClick(); }
    void ShowPlayButtons(bool shown);
};

/// Sells hints for coins or an ad.
class ArenaRequestHintPanel final : public Component {
public:
    Ref<Animator> popupAnimator;
    Ref<Button> closeButton;
    Ref<Button> buyHintWithCoinButton;
    Ref<Label> hintValueWithCoinDisplayText;
    Ref<Label> displayPriceBuyHintWithCoinText;
    Ref<Button> getHintWithAdsButton;
    Ref<Label> hintValueWithAdsDisplayText;

    static void Describe(Schema<ArenaRequestHintPanel>& schema);

    void UpdateValueHint();
    void BuyHintWithCoinButtonClick();
    void GetHintWithAdsButtonClick();
    void CloseButtonClick();

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// The end of a level: coins, a dropped weapon and their offers on a win; the heroes' defeat, replay and
/// skip on a loss. A button acts once: while its ad, fly-in or closing runs, the panel takes no further taps.
class ArenaResultPanel final : public SceneSingleton<ArenaResultPanel> {
public:
    static inline constinit ClassWide<bool> isCompleted;
    bool isCollectedReward = false;
    Ref<Animator> mainPopupAnimator;
    Ref<Node> completedPopup;
    Ref<Label> rewardValueText;
    Ref<Label> rewardValue2xBtnText;
    Ref<Button> getX2RewardButton, getItRewardButton, nextLevelButton, noThanksButton;
    Ref<Node> rewardCoinObject, rewardWeaponObject;
    Ref<Sprite> weaponRewardDisplaySpriteRender;
    std::vector<std::string> listWeaponSprite;
    Ref<Node> failedPopup;
    Ref<Button> replayButton, closeFailedPopupButton;
    Ref<Skeleton> playerBlueSke, playerRedSke;
    Ref<Button> skipLevelButton;

    static void Describe(Schema<ArenaResultPanel>& schema);

    void CheckShowPopup();
    void GetX2RewardButtonClick();
    void GetItRewardButtonClick();
    void NextLevelButtonClick();
    void ReplayButtonClick();
    void SkipLevelButtonClick();
    void CloseFailedPopupButtonClick();
    void DelayTimeClosePanelAndNextLevel();
    void DelayTimeClosePanelAndSkipLevel();
    void DelayTimeCloseAndBackHome();
    void DelayTimeClosePanelAndBackMain();

private:
    void OnCreate() override;
    void OnEnable() override { CheckShowPopup(); }
    void ShowCompleted();
    void ShowWeaponOffer();
    void ShowCoinOffer();
    Routine DelayShowNoThanks();
    Routine SetCharSkin();
    /// Runs a button's work unless another one is at work.
    bool Claim();
    void Release() { isBusy = false; }
    void CloseThen(void (ArenaResultPanel::*step)());
    void ShowButtons(bool x2, bool getIt, bool next, bool noThanks);
    int Coins() const;

    bool isBusy = false;
};

/// Shows the very first arena level how to drag.
class ArenaTutorialController final : public SceneSingleton<ArenaTutorialController> {
public:
    bool isTutorialShowing = false;
    Ref<Animator> myAnimator;
    Ref<Button> buttonTutorialLV1;
    Ref<Node> handTutorialLV1;

    static void Describe(Schema<ArenaTutorialController>& schema);

    void CheckTutorial();
    void ButtonTutorialLV1Click();

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine DelayTimeSetTutorial();
};

}  // namespace ember
