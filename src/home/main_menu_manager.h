#pragma once

#include "frame/pending_grant.h"
#include "frame/singleton.h"

namespace ember {

class Label;

/// The home screen, which every level and mode returns to. It reads what the last scene handed over, runs the
/// one-time popups in a fixed order, and then lays out the screen for a visit, a win, a replay or a loss.
class MainMenuManager final : public SceneSingleton<MainMenuManager> {
public:
    /// The player has come here by choice, and not from the end of a level.
    static inline constinit ClassWide<bool> isHome;
    /// The level just left was won.
    static inline constinit ClassWide<bool> isWin;
    /// The running level was picked in the level select, below the highest one unlocked.
    static inline constinit ClassWide<bool> isChooseLevelSelected;
    /// A level's win has completed the letter word.
    static inline constinit ClassWide<bool> isWordComplete;
    /// The coins of the last level won, which the home screen credits.
    static inline constinit ClassWide<int> collectedWinGold;
    /// Up by one for each win laid out, down by one for each loss; it may go below 0.
    static inline constinit ClassWide<int> winCombo;
    /// A pointer at a button has been shown in this pass of the popups.
    static inline constinit ClassWide<bool> isShowTutorial;

    static void Describe(Schema<MainMenuManager>& schema);

    /// One step of the popups: the first that is due opens, and calls this again, or `SetHomeData`, when it
    /// closes. With none due, the screen is laid out.
    void SetElements();
    /// Lays out the screen for what the last scene handed over.
    void SetHomeData();

    /// Starts the current level; past the last one, it points to the level list instead.
    void PlayGame();
    void GetCoinsAds();
    void GetHeartAds();
    void GetMagnetAds();
    /// The current level counts as won, and the next one starts.
    void SkipLevelAds();
    /// The bonus on the coins of a won level.
    void DoubleRewardAds();
    void ChooseMoreModeButtonClick();
    void PlayModeButtonClick(std::string_view sceneName);
    void PlayArenaVer2Mode();
    void OpenURL(std::string_view url);
    void CheckDaily();
    void CheckSpecialSkin();
    /// Offers the home skin offer while a skin of the shop is locked, and else the daily reward, if the
    /// records want its button.
    void ShowButtons();
    void DisplayMagnetTime(float seconds);
    /// The scene of the older level grid for the highest level won.
    static std::string GetSceneIndex();

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetLevelText();
    bool OpensNewItem();
    bool OpensChestRoom();
    bool OpensWord();
    bool OpensLottery();
    bool IsDailyRewardDue() const;
    bool OpensDailyReward();
    void ShowPointer();
    void ShowMoreModesButton();
    void LayOutVisit();
    void LayOutReplay();
    void LayOutWin();
    void LayOutLoss();
    void ShowCompleted(bool offersBonus);
    bool CanShowCombo() const;
    /// One of the skins that the combo-skin show offers is locked.
    static bool CheckSkinAvailable();
    void ShowCombo();
    void ShowBonusOffer();
    void HideBonusOffer();
    void Activeconfetti();
    void ActiveTapToPlay();
    void ShowPlayButton();
    std::string NewestLevelText() const;
    void CreditWinGold();

    // The screen.
    Ref<Node> completedObjects;
    Ref<Node> failedObject;
    Ref<Node> playButton;
    Ref<Label> playLevelText;
    Ref<Node> tapToPlayButton;
    Ref<Label> tapToPlayLevelText;
    Ref<Label> tapToPlayText;
    Ref<Node> selectLevelBtn;
    Ref<Label> levelText;
    Ref<Node> confetti;
    /// The bonus offer, with the amount and the multiplier.
    Ref<Node> doubleReward;
    Ref<Label> doubleRewardText;
    Ref<Label> doubleRewardInforText;
    Ref<Label> coinAdsText;
    Ref<Label> timeMagnetText;
    Ref<Node> handParentNextTut;
    Ref<Node> chooseMoreModeButton;
    Ref<Node> chooseMoreModePopup;

    // The popups that may be due, each where the scene has it.
    Ref<Node> dailyRewardPopup;
    Ref<Node> lotteryPopup;
    Ref<Node> wordCompletedPopup;
    Ref<Node> openChestPopup;
    /// The combo-skin show.
    Ref<Node> specialSkin;
    Ref<Node> dailyRewardButton;
    Ref<Node> adsSpecialSkinButton;

    /// Neither the new skin page nor the lottery has opened in this visit, nor the combo-skin show.
    bool canShowComboSkin = true;
    /// The coins of the win have been credited in this visit.
    bool firstSetData = false;
    /// The bonus is five times the coins, not twice.
    bool isMultipleAds = false;
    /// The coins of the win, owed until their fly-in takes them over, so that leaving early loses nothing.
    std::shared_ptr<int> owedWinGold;
    PendingGrant winGold;
};

}  // namespace ember
