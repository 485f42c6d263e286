/*
 * Lays out the home screen by how the player got there, and hands over the gold of a won level.
 * SetHomeData picks a visit, a replay, a win or a loss from isHome, isChooseLevelSelected and
 * isWin. The layouts first judge CurrentLevel as the level just played and then, except after a
 * loss or when the combo skin shows, move it to the newest level, so the order of their steps
 * matters. Later steps run as named delays, which can be stopped by that name. The win's gold is
 * set aside in OnCreate and given out with the confetti.
 */
#include "home/main_menu_manager.h"

#include "engine/animation/tween_player.h"
#include "engine/graphics/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/localization/custom_localization.h"
#include "frame/profile/game_config.h"
#include "home/fly_in/add_item_effect_manager.h"
#include "home/home_skin_ui.h"
#include "home/levels/old_level_grid.h"
#include "home/shown.h"
#include "levels/flow/level_frame.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace GameConfig;

constexpr float kSecondsBeforeChain = 0.2f;
constexpr float kSecondsBeforeConfetti = 1;
constexpr float kSecondsBeforeTapToPlay = 3;
constexpr float kSecondsBeforeHand = 1.2f;
/// The fixed bar of a replayed level's bonus, where the newest level's comes from the records.
constexpr int kReplayBonusAbove = 900;
constexpr int kLastLevelWithoutArenaPointer = 6;
/// The combo-skin show offers one of the first skins, and never around a rescue level.
constexpr int kLastComboSkin = 16;
constexpr int kLevelsPerBlock = 10;
constexpr int kRescueInBlock = 4;
constexpr int kFirstComboLevel = 5;
constexpr int kLevelsPerReview = 10;
constexpr int kCoinIcons = 10;

// A label that the scene does not link is passed over.
void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->text = text;
}

void RestartTweens(const Ref<Node>& node) {
    if (node) TweenPlayer::RestartAll(node);
}

/// None for a type that this build does not know, whose label is then left as it stands.
/// The key of the label, with {0} for the level's number.
std::optional<std::string_view> CaptionOf(LevelType type) {
    switch (type) {
        case LevelType::Rescue: return "Level {0} : Rescue";
        case LevelType::DarkNight: return "Level {0} : Light Off";
        case LevelType::Coin: return "Level {0}";
        case LevelType::Bonus: return "Level {0} : Bonus";
        case LevelType::LimmitTime: return "Level {0} : Limited Time";
        case LevelType::ModeRun: return "Level {0} : Run Away";
    }
    return std::nullopt;
}

// Only these milestones have a token; for other levels LayOutWin sends nothing.
std::optional<AttributionEventToken> AttributionOf(int level) {
    using enum AttributionEventToken;
    switch (level) {
        case 1: return lv1_completed;
        case 5: return lv5_completed;
        case 10: return lv10_completed;
        case 15: return lv15_completed;
        case 20: return lv20_completed;
        case 25: return lv25_completed;
        case 30: return lv30_completed;
        case 50: return lv50_completed;
        case 75: return lv75_completed;
        case 100: return lv100_completed;
        default: return std::nullopt;
    }
}

void ShowBottomBanner() { API::Instance()->ShowBanner(MediationManager::BannerPosition::Bottom); }

int NewestLevel() { return GetlevelUnlock() + 1; }

}  // namespace

void MainMenuManager::Describe(Schema<MainMenuManager>& schema) {
    schema.Link("completedObjects", &MainMenuManager::completedObjects)
        .Link("failedObject", &MainMenuManager::failedObject)
        .Link("playButton", &MainMenuManager::playButton)
        .Link("playLevelText", &MainMenuManager::playLevelText)
        .Link("tapToPlayButton", &MainMenuManager::tapToPlayButton)
        .Link("tapToPlayLevelText", &MainMenuManager::tapToPlayLevelText)
        .Link("tapToPlayText", &MainMenuManager::tapToPlayText)
        .Link("selectLevelBtn", &MainMenuManager::selectLevelBtn)
        .Link("levelText", &MainMenuManager::levelText)
        .Link("confetti", &MainMenuManager::confetti)
        .Link("doubleReward", &MainMenuManager::doubleReward)
        .Link("doubleRewardText", &MainMenuManager::doubleRewardText)
        .Link("doubleRewardInforText", &MainMenuManager::doubleRewardInforText)
        .Link("coinAdsText", &MainMenuManager::coinAdsText)
        .Link("timeMagnetText", &MainMenuManager::timeMagnetText)
        .Link("handParentNextTut", &MainMenuManager::handParentNextTut)
        .Link("chooseMoreModeButton", &MainMenuManager::chooseMoreModeButton)
        .Link("chooseMoreModePopup", &MainMenuManager::chooseMoreModePopup)
        .Link("dailyRewardPopup", &MainMenuManager::dailyRewardPopup)
        .Link("lotteryPopup", &MainMenuManager::lotteryPopup)
        .Link("wordCompletedPopup", &MainMenuManager::wordCompletedPopup)
        .Link("openChestPopup", &MainMenuManager::openChestPopup)
        .Link("specialSkin", &MainMenuManager::specialSkin)
        .Link("dailyRewardButton", &MainMenuManager::dailyRewardButton)
        .Link("adsSpecialSkinButton", &MainMenuManager::adsSpecialSkinButton)
        .Operation("SetElements", &MainMenuManager::SetElements)
        .Operation("SetHomeData", &MainMenuManager::SetHomeData)
        .Operation("PlayGame", &MainMenuManager::PlayGame)
        .Operation("GetCoinsAds", &MainMenuManager::GetCoinsAds)
        .Operation("GetHeartAds", &MainMenuManager::GetHeartAds)
        .Operation("GetMagnetAds", &MainMenuManager::GetMagnetAds)
        .Operation("SkipLevelAds", &MainMenuManager::SkipLevelAds)
        .Operation("DoubleRewardAds", &MainMenuManager::DoubleRewardAds)
        .Operation("ChooseMoreModeButtonClick", &MainMenuManager::ChooseMoreModeButtonClick)
        .Operation("PlayModeButtonClick", &MainMenuManager::PlayModeButtonClick)
        .Operation("PlayArenaVer2Mode", &MainMenuManager::PlayArenaVer2Mode)
        .Operation("OpenURL", &MainMenuManager::OpenURL)
        .Operation("CheckDaily", &MainMenuManager::CheckDaily)
        .Operation("CheckSpecialSkin", &MainMenuManager::CheckSpecialSkin)
        .Operation("ShowButtons", &MainMenuManager::ShowButtons)
        .Operation("DisplayMagnetTime", &MainMenuManager::DisplayMagnetTime);
}

void MainMenuManager::OnCreate() {
    // A manager that fails this check sets up no grant.
    if (!CheckInstance()) return;
    const bool isWinCredited = !isHome && isWin && collectedWinGold > 0;
    // The sum is shared between the grant and CreditWinGold. Whichever comes first takes it and
    // leaves 0, so the same gold cannot be paid twice.
    owedWinGold = std::make_shared<int>(isWinCredited ? *collectedWinGold : 0);
    // The grant holds the shared sum and not the manager, so it does not depend on the manager
    // still being there.
    winGold = PendingGrant([owed = owedWinGold] { Gold += static_cast<float>(std::exchange(*owed, 0)); });
}

void MainMenuManager::OnEnable() {
    isShowTutorial = false;
    GameTool::AudioManager::Instance()->PlayMusic("BG");
    // Must come before a layout moves CurrentLevel on, so that the label names the level just
    // played.
    SetLevelText();
    SetText(coinAdsText, fmt::format("+{}", static_cast<int>(API::Instance()->gameRemote.RequestCoinCount)));
    // A time scale left by what ran before does not carry over into the home screen.
    Time::SetScale(1);
    Delay("SetElements", kSecondsBeforeChain, [this] { SetElements(); });
}

void MainMenuManager::SetLevelText() {
    const std::vector<LevelProgress>& levels = LevelProgressNotes::remoteData;
    const int level = CurrentLevel;
    // Level 100 reads entry 99. A level beyond the list leaves the label as it stands.
    if (level > static_cast<int>(levels.size())) return;
    if (const auto caption = CaptionOf(levels[level - 1].levelType))
        SetText(levelText, CustomLocalization::Format(*caption, fmt::format("{:02}", level)));
}

// The layouts.

void MainMenuManager::SetHomeData() {
    ShowMoreModesButton();
    if (isHome) {
        LayOutVisit();
    } else {
        SetShown(selectLevelBtn, false);
        // Asked before isWin, because a replay can be won or lost; LayOutReplay tells the two
        // apart itself.
        if (isChooseLevelSelected) LayOutReplay();
        else if (isWin) LayOutWin();
        else LayOutLoss();
    }
    SetText(playLevelText, NewestLevelText());
    HomeSkinUI::Instance()->DelaySetWin();
}

void MainMenuManager::ShowMoreModesButton() {
    if (!chooseMoreModeButton) return;
    // Once this flag is set the button is shown at any level, and the pointer below is not reached
    // again.
    if (TutorialClickBtnArena) return chooseMoreModeButton->SetActive(true);
    // Up to level 6 the button stays hidden; the first showing can come at 7.
    if (CurrentLevel <= kLastLevelWithoutArenaPointer) return chooseMoreModeButton->SetActive(false);
    // Another tutorial has the screen. The flag is not set, so a later visit tries again.
    if (isShowTutorial) return;
    // Shown first, since an animator starts afresh when its node is.
    chooseMoreModeButton->SetActive(true);
    if (CanShowTutorial && CanShowTutorialArena) {
        isShowTutorial = true;
        HomeSkinUI::Instance()->PlayAnimTutorial(3);
    }
    // Set even when the pointer was not allowed, so the chance for it comes once.
    TutorialClickBtnArena = true;
}

void MainMenuManager::LayOutVisit() {
    ShowBottomBanner();
    ShowPlayButton();
    SetShown(selectLevelBtn, true);
    SetShown(levelText ? levelText->node : nullptr, false);
    // The play button starts CurrentLevel, so it is set back to the newest here.
    CurrentLevel = NewestLevel();
}

void MainMenuManager::LayOutReplay() {
    // Cleared at once, or the next return from a level would be taken for a replay too.
    isChooseLevelSelected = false;
    SetShown(failedObject, false);
    // A lost replay costs nothing from the win count and shows no failure; the screen simply goes
    // back to the newest level.
    if (!isWin) {
        ShowBottomBanner();
        ShowPlayButton();
        CurrentLevel = NewestLevel();
        return;
    }
    winCombo += 1;
    // Judges the level just won, so it must run before ShowCompleted changes CurrentLevel.
    if (CanShowCombo()) return ShowCombo();
    ShowBottomBanner();
    // 900 coins bring no offer, 901 do.
    ShowCompleted(collectedWinGold > kReplayBonusAbove);
}

void MainMenuManager::LayOutWin() {
    winCombo += 1;
    ShowBottomBanner();
    if (CanShowCombo()) return ShowCombo();
    // Reads the level just won, and so stands before ShowCompleted.
    if (const auto token = AttributionOf(CurrentLevel)) AnalyticsService::TrackAttributionEvent(*token);
    ShowCompleted(collectedWinGold >= API::Instance()->levelRemote.MinCoinShowDouble);
    SetShown(failedObject, false);
}

void MainMenuManager::LayOutLoss() {
    // A loss takes one win off instead of clearing the count: after three wins it leaves 2.
    // CurrentLevel is left alone, so the next play tries the same level again.
    winCombo -= 1;
    Delay("ActiveTapToPlay", kSecondsBeforeTapToPlay, [this] { ActiveTapToPlay(); });
    SetShown(completedObjects, false);
    SetShown(failedObject, true);
    SetText(tapToPlayText, "PLAY");
}

void MainMenuManager::ShowCompleted(bool offersBonus) {
    // The offer depends on the number of the finished level, so it is settled before CurrentLevel
    // moves on below. The confetti comes a second later and sees the new number.
    if (offersBonus) ShowBonusOffer();
    else HideBonusOffer();
    SetShown(completedObjects, true);
    RestartTweens(doubleReward);
    Delay("Activeconfetti", kSecondsBeforeConfetti, [this] { Activeconfetti(); });
    CurrentLevel = NewestLevel();
}

// Level 6 is the first that qualifies, and 14, 24 and so on are left out. The test for specialSkin
// also covers ShowCombo, which uses it without asking again.
bool MainMenuManager::CanShowCombo() const {
    const int level = CurrentLevel;
    return canShowComboSkin && winCombo >= API::Instance()->homeRemote.comboSkinCount && specialSkin &&
           CheckSkinAvailable() && level > kFirstComboLevel && level % kLevelsPerBlock != kRescueInBlock;
}

// Looks through skins 0 to 16 and stops at the first locked one. CheckSpecialSkin relies on it as
// well.
bool MainMenuManager::CheckSkinAvailable() {
    for (int skin = 0; skin <= kLastComboSkin; ++skin) {
        if (!IsUnlockedSkin(skin)) return true;
    }
    return false;
}

void MainMenuManager::ShowCombo() {
    // The count starts over, so the wins that led here do not count towards CheckSpecialSkin
    // either.
    winCombo = 0;
    // However few wins the records ask for, the show opens once a visit.
    canShowComboSkin = false;
    specialSkin->SetActive(true);
}

void MainMenuManager::ShowBonusOffer() {
    const int every = API::Instance()->homeRemote.levelShowMultipleAds;
    // At -1 each offer is fivefold; at 5, those after levels 5, 10, 15 and so on are; at 0 or
    // another negative number none is. Asking for more than 0 first keeps the remainder from
    // dividing by zero. The result is kept because DoubleRewardAds pays by it.
    isMultipleAds = every == -1 || (every > 0 && CurrentLevel % every == 0);
    const int factor = isMultipleAds ? 5 : 2;
    // 300 coins read "+ 600" with x2, or "+ 1500" with x5.
    SetText(doubleRewardText, fmt::format("+ {}", collectedWinGold * factor));
    SetText(doubleRewardInforText, fmt::format("x{}", factor));
    SetShown(doubleReward, true);
    // The way past the offer appears only after three seconds. DoubleRewardAds stops this delay by
    // its name, so the two must match.
    Delay("ActiveTapToPlay", kSecondsBeforeTapToPlay, [this] { ActiveTapToPlay(); });
}

void MainMenuManager::HideBonusOffer() {
    SetShown(doubleReward, false);
    // With no offer to consider, the player can go on at once, without the delayed tap button.
    ShowPlayButton();
    SetShown(selectLevelBtn, true);
}

void MainMenuManager::Activeconfetti() {
    CreditWinGold();
    PlaySound("Win");
    SetShown(confetti, true);
    // ShowCompleted has already moved CurrentLevel to the newest level. If winning level 10 made
    // that 11, then 10 divides evenly and the review is asked for.
    if (!Rated && (CurrentLevel - 1) % kLevelsPerReview == 0) API::Instance()->RequestReview();
}

void MainMenuManager::CreditWinGold() {
    // The order of the two tests matters: firstSetData is set only when there is gold, and from
    // then on further calls end here.
    if (collectedWinGold <= 0 || std::exchange(firstSetData, true)) return;
    // Taken out before Pay, which then adds 0 and leaves the grant with nothing to give. With 250
    // owed, the flying icons get the 250 instead; paying first would leave them nothing to show.
    const int coins = std::exchange(*owedWinGold, 0);
    winGold.Pay();
    if (coins > 0) AddItemEffectManager::Instance()->ShowItemsUI(ItemType::Coin, kCoinIcons, coins);
}

void MainMenuManager::ActiveTapToPlay() {
    SetShown(tapToPlayButton, true);
    SetText(tapToPlayLevelText, NewestLevelText());
    // With MergeLevelMax at 3, the hand appears at level 5, 1.2 seconds after the button.
    if (CurrentLevel == API::Instance()->levelRemote.MergeLevelMax + 2)
        Delay("ShowHandNextLevel", kSecondsBeforeHand, [this] { SetShown(handParentNextTut, true); });
}

void MainMenuManager::ShowPlayButton() {
    SetShown(playButton, true);
    RestartTweens(playButton);
}

// Goes by the unlock count and not by CurrentLevel, so it reads the same before and after a layout
// moves CurrentLevel.
std::string MainMenuManager::NewestLevelText() const {
    return CustomLocalization::Format("LEVEL {0}", NewestLevel());
}

// Takes the unlock count itself, not the level after it: 30 unlocked gives Forest30, 31 gives
// Frozen1.
std::string MainMenuManager::GetSceneIndex() { return OldGridSceneOf(GetlevelUnlock()); }

}  // namespace ember
