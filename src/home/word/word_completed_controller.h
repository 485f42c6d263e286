#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"
#include "frame/pending_grant.h"

namespace ember {

class Animator;
class Label;
class Skeleton;
class Sprite;

/// What a row of the word chest gives.
enum class TypeItem { COIN, HEART, MAGNET, SKIN, SKILL, COINPACKCHEST };

/// A row of the word chest's table: its share of the draw, what it gives, and the amounts (or skins) of
/// which one is drawn.
struct ItemRewardConfig {
    float rate = 0;
    TypeItem typeItem = TypeItem::COIN;
    std::vector<int> valueReward;

    static void Describe(Schema<ItemRewardConfig>& schema);
};

/// The home screen's popup for a word just completed: a chest that gives one reward of a table. Coins,
/// hearts and magnet time can then be doubled twice over for an ad; a weapon offers a second chest for one.
class WordCompletedController final : public Component {
public:
    static void Describe(Schema<WordCompletedController>& schema);

    void OpenButtonClick();
    void GetWithAdsButtonClick();
    void NoThanksButtonClick();
    void OpenWithAdsButtonClick();

private:
    void OnLoad() override;
    void OnEnable() override;

    void SetUp();
    /// The row of the first word, or one drawn by the rates.
    const ItemRewardConfig& RandomRateReward() const;
    /// Draws the reward and owes it at once, so that a chest once opened always pays.
    void GetReward();
    /// Shows what the chest held, and pays it.
    void ShowReward();
    void ShowDisplay(const Ref<Node>& display, Vec2 at, const Ref<Label>& label, const std::string& text);
    void SetFollowUp();
    void ShowNoThanks(std::string_view text);
    Routine DelayNoThanks();
    void PayTopUp();
    void Close();
    bool WasWeapon() const { return typeItemReward.typeItem == TypeItem::SKILL; }

    /// The row drawn last.
    ItemRewardConfig typeItemReward;
    /// Row 0 is the first word's reward; row 1 is paid as coins when a weapon is drawn and none is left.
    std::vector<ItemRewardConfig> listItemConfigs;
    Ref<Label> wordDisplayText;
    Ref<Label> adsRewardValueText;
    Ref<Sprite> adsRewardItemImage;
    Picture iconHeart;
    Picture iconCoin;
    Picture iconMagnet;
    /// By weapon.
    std::vector<Picture> listSkillSprite;
    /// The weapons not owned yet.
    std::vector<int> listIdSkillAvailable;
    /// The amount, or the skin or weapon, drawn last.
    int valueReward = 0;
    /// Presses of the way out since the popup opened.
    int countShow = 0;
    Ref<Node> rewardCoin;
    Ref<Label> rewardCoinValueText;
    Ref<Node> rewardMagnet;
    Ref<Label> rewardMagnetValueText;
    Ref<Node> rewardHeart;
    Ref<Label> rewardHeartValueText;
    Ref<Node> rewardSkill;
    Ref<Sprite> rewardSkillImage;
    Ref<Node> rewardSkin;
    Ref<Skeleton> rewardSkinFire;
    Ref<Skeleton> rewardSkinIce;
    Ref<Node> openButton;
    Ref<Node> openWithAdsButton;
    Ref<Node> getWithAdsButton;
    Ref<Node> noThanksButton;
    Ref<Label> noThanksText;
    Ref<Skeleton> boxSkeleton;
    Ref<Animator> popupAnimator;
    /// The reward of the chest that is opening.
    PendingGrant owed;
};

}  // namespace ember
