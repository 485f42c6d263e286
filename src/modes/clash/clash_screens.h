#pragma once

#include "engine/graphics/picture.h"
#include "frame/events.h"
#include "frame/singleton.h"
#include "modes/clash/clash_types.h"

namespace ember {

class Animator;
class Button;
class Label;
class Skeleton;
class Sprite;
class TweenPlayer;

/// Shows or hides a node that may be missing.
void SetShown(const Ref<Node>& node, bool shown);

/// The HUD of a clash battle: the Fight button, the level, the health bars of the running fight, the boss
/// progress, the strength upgrades and the two hints of a first-time player.
class ClashModeGamePlayPanel final : public SceneSingleton<ClashModeGamePlayPanel> {
public:
    Ref<Button> fightButton;
    Ref<Button> backToHomeButton;
    Ref<Skeleton> fightSke;
    Ref<Label> levelText;
    Ref<Node> healthBarObj;
    Ref<Label> strengthPlayerDisplayHealthBarText;
    Ref<Label> strengthEnemyDisplayHealthBarText;
    Ref<Node> playerHealthBarFillRect;
    Ref<Node> enemyHealthBarFillRect;
    Vec2 sizeHealthBarFill;
    int maxCountChangeHealthBar = 4;
    int countChangePlayerHealthBar = 0;
    int countChangeEnemyHealthBar = 0;
    float currentSizeDeltaPlayerHealthBar = 0;
    float currentSizeDeltaEnemyHealthBar = 0;
    Ref<Node> fillAmountProgressRect;
    Ref<Node> bossAvatarProgressRect;
    Ref<Sprite> bossAvatarProgress;
    std::vector<Picture> listSpriteAvatarProgressBoss;
    float timeMoveProgress = 0;
    Ref<Node> upgradeObject;
    Ref<Button> upgradeWithCoinButton;
    Ref<Button> upgradeWithAdsButton;
    Ref<Label> priceUpgradeWithCoinText;
    Ref<Label> nextStrengthUpgradeValueText;
    Picture blueButtonSprite;
    Picture grayButtonSprite;
    Ref<Skeleton> playerBlueSke;
    Ref<Skeleton> playerRedSke;
    Ref<Skeleton> creepSke;
    Ref<Skeleton> bossSke;
    Ref<Node> handClickAttack;
    Ref<Node> handClickUpgrade;
    std::vector<std::string> listBossSkeletonData;
    int currentCreepSkinId = 1;
    int currentBossSkinId = 0;
    /// Where the fill of the progress bar ends, and where the boss picture starts and ends.
    Vec2 progressFullSize{294, 16};
    float bossAvatarStartX = 97;
    float bossAvatarEndX = -197;

    static void Describe(Schema<ClashModeGamePlayPanel>& schema);

    void ChangeHealthBar(float delayTime, float timeAttack, float playerStrength, float enemyStrength);
    void UpdatatEnemyInfo(int value, LevelMode levelMode);
    void ResetHealthBar();
    void CheckTutorialUpgrade();
    void SetEndElement();
    void SetStartElement();
    void FightButtonClick();
    void BackToHomeButtonClick();
    void UpgradeButtonClick(bool isAds);
    void CalCulatePercentUpgrade();
    void UpdateLevelText();
    void UpdateUpgradeWithCoinButton();
    void UpdatePriceUpgradeWithCoinText();
    void UpdateStrengthNextUpgradeText();
    void UpdateStrengthPlayerHealthBarText();
    void UpdateStrengthEnemyHealthBarText(int value);
    void SetAvatarProgressBoss();
    void ResetProgressBar();
    void StartRunProgress();
    void FightAnimationStateComplete();

    void SetActiveHealthBar(bool active);
    void SetActiveUpgrade(bool active);
    void SetCharAvatar() { UpdateCharacterInfo(); }
    void UpdateCharacterInfo();
    void SetCreepAvatar();
    void SetBossAvatar();
    void SetCurrentCreepSkinID(int id) { currentCreepSkinId = id; }
    void SetCurrentBossSkinID(int id) { currentBossSkinId = id; }
    void SetTimeMoveProgress(float seconds) { timeMoveProgress = seconds; }
    void StopRunProgress();

private:
    void OnStart() override;
    void UpgradeSequence();
    void OnUpgradeByAd();
    void AfterRebuild();
    Routine WaitChangeHealthBar(float delayTime, float timeAttack, float playerStrength, float enemyStrength);
    Routine ChangeBar(Ref<Node> fill, float stepTime, bool isPlayer);
    Routine WaitSetCharSkin();
    Routine WaitSetCreepSkin();
    Routine WaitSetBossSkin();
    float Price() const;
    bool IsCoinPulseOn() const;
};

/// Opens the result popup a while after the battle ends, and the coin request.
class ClashModeUIManager final : public SceneSingleton<ClashModeUIManager> {
public:
    Ref<Node> resultPanel;
    Ref<Node> requestCoinPanel;

    static void Describe(Schema<ClashModeUIManager>& schema);

    void ShowRequestCoinPanel();
    void DelayShowResultPanel();
    void ShowResultPanel();

private:
    void OnCreate() override;
};

/// The victory or defeat of a clash level: the coins it earned, the ad offers, Next and Replay. A press on
/// any of its buttons settles it; the popup takes no other until it is shown again, or the ad is given up.
class ClashModeResultPanel final : public Component {
public:
    Ref<Animator> popupAnimator;
    Ref<Label> resultTitleText;
    Ref<Label> levelText;
    Ref<Node> winPopup;
    Ref<Node> losePopup;
    Ref<Node> coinAdsReward;
    Ref<Label> coinAdsRewardValueText;
    int coinAdsRewardValue = 0;
    Ref<Node> weaponAdsReward;
    Ref<Sprite> weaponAdsDisplayImage;
    std::vector<Picture> listWeaponSprite;
    int weaponID = -1;
    Ref<Button> getAdsRewardButton;
    Ref<Button> noThanksButton;
    Ref<Button> replayButton;
    Ref<Button> x2CoinRewardButton;
    Ref<Label> currentCoinEarnStepValueText;
    Ref<Label> xRewardCoinValueBtnText;
    int coinEarnOfLevel = 0;
    Ref<Skeleton> playerFireSke;
    Ref<Skeleton> playerIceSke;

    static void Describe(Schema<ClashModeResultPanel>& schema);

    void ShowResult();
    void SetRewardAdsWin();
    int GetWeaponAvailableID();
    void GetAdsRewardButtonClick();
    void ReplayButtonClick();
    void NoThankButtonClick();
    void x2RewardCoinButtonClick();
    void SetAnimation(const std::string& nameAnim);
    static std::string LoadNameAnim(const std::string& name, int idWeapon);
    void ClosePanel();

private:
    void OnStart() override;
    void OnEnable() override { ShowResult(); }

    /// False when a press has already settled the popup.
    bool Settle();
    void Unsettle() { isSettled = false; }
    /// Flies the coins in, then closes and posts the event, and an `UpdateCoin` after it when asked.
    void GrantThenLeave(int coins, int icons, EventID event, bool postsCoinUpdate);
    void Leave(EventID event, bool postsCoinUpdate);
    Routine NoThanksLater();
    Routine SetCharSkin();

    bool isSettled = false;
};

}  // namespace ember
