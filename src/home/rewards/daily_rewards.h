#pragma once

#include "engine/graphics/picture.h"
#include "frame/singleton.h"

namespace ember {

class Animator;
class Button;
class Label;
class Sprite;
class TweenPlayer;

/// One card of the seven-day reward: what its day gives, and whether it is claimed, claimable or still to
/// come.
class DayOfReward final : public Component {
public:
    enum State { Claimed = -1, Claimable = 0, Later = 1 };

    /// Which day of the seven, from 0.
    int idDay = 0;

    static void Describe(Schema<DayOfReward>& schema);

    void ADayShow(int state);

private:
    void OnEnable() override;
    void LoadData();
    void ShowPictures(bool coin, bool skin, bool heart, bool sword);

    Ref<Label> dayName;
    Ref<Label> countReward;
    Ref<Label> countRewardCoin;
    Ref<Label> countRewardHeart;
    Ref<Label> countRewardCoind7;
    Ref<Label> countRewardHeartd7;
    Ref<Sprite> frameReward;
    Picture rewardedFrameSprite;
    Picture canRewardFrameSprite;
    Picture canNotRewardFrameSprite;
    Ref<Node> checkImg;
    Ref<Node> coinRewardObj;
    Ref<Node> skinRewardObj;
    Ref<Node> heartRewardObj;
    Ref<Node> swordRewardObj;
    /// The seventh day's skin, hearts and coins together.
    Ref<Node> anotherRewardObj;
};

/// The seven-day reward: on each calendar day that the player claims, the next day of the cycle is granted,
/// and an ad may add twice its amount again. Missed days do not break the cycle.
class DailyRewards final : public Component {
public:
    static constexpr int kDays = 7;

    static void Describe(Schema<DailyRewards>& schema);

    /// The home screen's button has opened it, rather than the popups of the home screen.
    void OpenWithBtn();
    /// The popups of the home screen have opened it, and go on when it closes, even if the button opened it
    /// in the same moment.
    void OpenByChain() { isOpenedByChain = true; }
    void Claim();
    void ClaimX2();
    void NoThanksButtonClick();
    /// The end of the closing animation.
    void EndAnimClose();
    static int GetDayCount();

private:
    void OnEnable() override;
    void CheckDay();
    void ShowDailyReward(int day);
    void GrantDay(int day);
    void GrantSkin(int skin);
    void GrantWeapon(int weapon);
    void GrantDoubled();
    void SetAfterClaim(bool isClaimNormal);
    void ShowClaimX2();
    void StartAttentionTween();
    Routine ShowNothank();
    void ShowButton(const Ref<Button>& button, bool shown);

    Ref<Button> btnClaim;
    Ref<Button> btnClaimX2;
    Ref<Button> btnNothanks;
    Ref<Node> closeButton;
    /// Stands in the place of the buttons while none of them shows: today's reward is claimed.
    Ref<Node> claimedMark;
    Ref<Animator> popupAnimator;
    /// The x2 button's looping call for attention.
    Ref<TweenPlayer> x2Attention;
    std::vector<Ref<DayOfReward>> listDay;
    /// The days claimed when the popup opened.
    int currentDayCollect = 0;
    /// The claim just made gave a new skin or weapon.
    bool isCollectSkinOrWeapon = false;
    bool openWithButton = false;
    bool isOpenedByChain = false;
};

}  // namespace ember
