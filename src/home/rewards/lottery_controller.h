#pragma once

#include "frame/pending_grant.h"
#include "frame/singleton.h"

namespace ember {

class Animator;
class Label;
class Skeleton;

enum class TypeItemLottery { COIN, HEART, MAGNET, SKIN };

/// A row of the lottery's table: its share of the draw, its kind, and the amounts or skins that it may give.
struct ItemLotteryConfig {
    float rate = 0;
    TypeItemLottery typeItemLottery = TypeItemLottery::COIN;
    std::vector<int> valueReward;

    static void Describe(auto& schema) {
        schema.Field("rate", &ItemLotteryConfig::rate)
            .Field("typeItemLottery", &ItemLotteryConfig::typeItemLottery)
            .Field("valueReward", &ItemLotteryConfig::valueReward);
    }
};

/// One box of the lottery, with its free and its ad button.
class LotterySlotController final : public Component {
public:
    bool isOpen = false;

    static void Describe(Schema<LotterySlotController>& schema);

    /// Its buttons, for the lottery that holds it.
    void TapFree();
    void TapAds();

    void EnableAnimation();
    void CloseBox();
    /// Opens it, and grants what it holds once its lid is off.
    void OpenBox(TypeItemLottery type, int value);
    void ShowNomal() { SetTrigger("shownormal"); }
    void ShowAds() { SetTrigger("showads"); }
    void ShowOnlyAds() { SetTrigger("showOnlyAds"); }
    void CheckWithAnotherBoxOpen(int turn);
    void SetBoxAnimation(const std::string& name, bool loop, float time);
    float GetTimeDurationBoxAnimation(const std::string& name) const;

private:
    void OnDisable() override;
    void SetTrigger(std::string_view trigger);
    Routine Open(TypeItemLottery type, int value, PendingGrant reward);
    void ShowButtons(bool shown);

    Ref<Skeleton> boxSkeleton;
    Ref<Animator> btnAnimator;
    std::string currentBoxAnimState;
    Ref<Node> openNormalButton;
    Ref<Node> openWithAdsButton;
    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    Ref<Node> rewardCoin;
    Ref<Label> rewardCoinValueText;
    Ref<Node> rewardHeart;
    Ref<Label> rewardHeartValueText;
    Ref<Node> rewardMagnet;
    Ref<Label> rewardMagnetValueText;
    Ref<Node> rewardSkin;
    Ref<Node> textQuestionMark;
    TypeItemLottery typeItemLottery = TypeItemLottery::COIN;
};

/// The lottery after certain wins: closed boxes, one of them free in a showing, the others for an ad each,
/// with a best prize that some ad openings hold instead of a draw from the table.
class LotteryController final : public Component {
public:
    static void Describe(Schema<LotteryController>& schema);

    void OpenBoxNormalClick(LotterySlotController& box);
    void OpenBoxClick(LotterySlotController& box);
    void CloseButtonClick();

private:
    void OnEnable() override;
    void ChooseBestPrize();
    void SetUpBoxes();
    Routine PlayAppearSounds();
    Routine ShowBoxButtons();
    Routine ShowCloseButton();
    void SetOpenBoxReward(LotterySlotController& box, bool isAd);

    Ref<Node> bestPrizeFrameMaskCharacter;
    Ref<Node> bestPrizeFrameQuestionMark;
    Ref<Node> closeButton;
    int currentOpenRewardTurn = 0;
    int idSkinBestPrize = 0;
    std::vector<int> listIdSkinBestPrize{10, 11, 6, 15, 8, 7};
    std::vector<int> listIdSkinBestPrizeAvailable;
    std::vector<ItemLotteryConfig> listItemLotteryConfigs;
    std::vector<Ref<LotterySlotController>> listLottery;
    int maxOpenRewardTurn = 4;
    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
};

}  // namespace ember
