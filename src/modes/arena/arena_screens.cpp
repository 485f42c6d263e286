/*
 * Drives the arena's screens around the level: the buttons in play, the popup that sells hints,
 * and the first-level tutorial. The HUD starts the game through ArenaGameManager and enables the
 * result panel when told the level is over. Hints are kept in GameConfig::HintArena, which the
 * popup raises and the HUD spends, with UpdateHint called after each change.
 * GameConfig::ArenaTutorialLevel1 links the tutorial to the HUD, which shows hint and replay only
 * once it is set.
 */
#include "modes/arena/arena_screens.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "frame/events.h"
#include "frame/flow/scene_mgr.h"
#include "frame/profile/game_config.h"
#include "frame/profile/game_tables.h"
#include "home/main_menu_manager.h"
#include "modes/arena/arena_level.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {

namespace {

void Bind(const Ref<Button>& button, Callback<> act) {
    if (button) button->onClick.Add(std::move(act));
}

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->node->SetActive(shown);
}

void ReportAd(RewardType type, RewardID placement) { AnalyticsService::RewardVideoAd(type, placement); }

}  // namespace

// The HUD.

void ArenaMainPanel::Describe(Schema<ArenaMainPanel>& schema) {
    schema.Link("resultPanel", &ArenaMainPanel::resultPanel)
        .Link("requestHintPanel", &ArenaMainPanel::requestHintPanel)
        .Link("backHomeButton", &ArenaMainPanel::backHomeButton)
        .Link("hintButton", &ArenaMainPanel::hintButton)
        .Link("replayLevelButton", &ArenaMainPanel::replayLevelButton)
        .Link("displayValueHintText", &ArenaMainPanel::displayValueHintText)
        .Link("requestCoinPopup", &ArenaMainPanel::requestCoinPopup)
        .Operation("BackGameToMainButtonClick", &ArenaMainPanel::BackGameToMainButtonClick);
}

void ArenaMainPanel::OnCreate() {
    if (!CheckInstance()) return;
    Bind(backHomeButton, {this, &ArenaMainPanel::BackHomeButtonClick});
    Bind(hintButton, {this, &ArenaMainPanel::HintButtonClick});
    Bind(replayLevelButton, {this, &ArenaMainPanel::ReplayLevelButtonClick});
    UpdateHint();
    // Hides hint and replay first; OnStart then starts the level and decides whether they come
    // back.
    SetUIStartGame();
}

void ArenaMainPanel::StartGameButtonClick() {
    SetUIPlayGame();
    ArenaGameManager::Instance()->PlayGame();
}

void ArenaMainPanel::ShowPlayButtons(bool shown) {
    Show(hintButton, shown);
    Show(replayLevelButton, shown);
}

void ArenaMainPanel::SetUIPlayGame() {
    Show(backHomeButton, true);
    // Before the tutorial is done the two buttons are left as they were, which is hidden after
    // SetUIStartGame. Finishing the tutorial doesn't show them; the next call of this method does.
    if (GameConfig::ArenaTutorialLevel1) ShowPlayButtons(true);
}

void ArenaMainPanel::SetUIStartGame() {
    Show(backHomeButton, true);
    ShowPlayButtons(false);
}

void ArenaMainPanel::UpdateHint() {
    if (!displayValueHintText) return;
    const int hints = GameConfig::HintArena;
    // A plus sign stands in for the count when none is left, since the button then opens the popup
    // for getting more.
    displayValueHintText->SetText(hints <= 0 ? "<size=40>+</size>" : std::to_string(hints));
}

void ArenaMainPanel::HintButtonClick() {
    if (GameConfig::HintArena <= 0) {
        if (requestHintPanel) requestHintPanel->SetActive(true);
        return;
    }
    const Ref<ArenaGameManager> game = ArenaGameManager::Instance();
    // ShowHint silently does nothing in these cases, so they are checked before a hint is
    // deducted. A second tap in the same level therefore costs nothing.
    if (ArenaLevelController::Instance()->isUseHint || game->isWin || game->isLose) return;
    GameConfig::HintArena -= 1;
    ArenaLevelController::Instance()->ShowHint();
    UpdateHint();
    AnalyticsService::LogEvent("useHint_arena", "level_name",
                               std::to_string(GameConfig::ArenaCurrentLevel.Get()));
}

void ArenaMainPanel::BackHomeButtonClick() {
    if (SceneMgr::Instance()->isLoading) return;
    SceneMgr::Instance()->LoadSceneHome();
    MainMenuManager::isHome = true;
}

void ArenaMainPanel::ReplayLevelButtonClick() {
    const Ref<ArenaGameManager> game = ArenaGameManager::Instance();
    // Once the level is decided its result is on the way, and a replay would cancel it.
    if (game->isWin || game->isLose) return;
    API::Instance()->ShowFull({this, [this](bool) { StartGameButtonClick(); }});
}

void ArenaMainPanel::ShowResult() {
    Show(backHomeButton, false);
    ShowPlayButtons(false);
    // Enabling the node makes the panel choose its popup, so ArenaResultPanel::isCompleted must be
    // set by now.
    if (resultPanel) resultPanel->SetActive(true);
}

void ArenaMainPanel::ShowRequestCoinPopup() {
    if (requestCoinPopup) requestCoinPopup->SetActive(true);
}

void ArenaMainPanel::BackGameToMainButtonClick() {
    // Also cancels a result still waiting, which would otherwise open over the start screen.
    ArenaGameManager::Instance()->SetEnd();
    SetUIStartGame();
}

// The hint popup.

void ArenaRequestHintPanel::Describe(Schema<ArenaRequestHintPanel>& schema) {
    schema.Link("popupAnimator", &ArenaRequestHintPanel::popupAnimator)
        .Link("closeButton", &ArenaRequestHintPanel::closeButton)
        .Link("buyHintWithCoinButton", &ArenaRequestHintPanel::buyHintWithCoinButton)
        .Link("hintValueWithCoinDisplayText", &ArenaRequestHintPanel::hintValueWithCoinDisplayText)
        .Link("displayPriceBuyHintWithCoinText", &ArenaRequestHintPanel::displayPriceBuyHintWithCoinText)
        .Link("getHintWithAdsButton", &ArenaRequestHintPanel::getHintWithAdsButton)
        .Link("hintValueWithAdsDisplayText", &ArenaRequestHintPanel::hintValueWithAdsDisplayText);
}

void ArenaRequestHintPanel::OnCreate() {
    Bind(closeButton, {this, &ArenaRequestHintPanel::CloseButtonClick});
    Bind(buyHintWithCoinButton, {this, &ArenaRequestHintPanel::BuyHintWithCoinButtonClick});
    Bind(getHintWithAdsButton, {this, &ArenaRequestHintPanel::GetHintWithAdsButtonClick});
}

void ArenaRequestHintPanel::OnEnable() {
    // Keeps drags from reaching the tower behind the popup. CloseButtonClick is the counterpart,
    // so a new way of closing the popup must switch dragging on again too.
    DragObject::Instance()->SetEnabled(false);
    UpdateValueHint();
}

void ArenaRequestHintPanel::UpdateValueHint() {
    if (hintValueWithAdsDisplayText)
        hintValueWithAdsDisplayText->SetText(std::to_string(GameConfig::ValueHintBuyWithAds));
    if (hintValueWithCoinDisplayText)
        hintValueWithCoinDisplayText->SetText(std::to_string(GameConfig::ValueHintBuyWithCoin));
    if (displayPriceBuyHintWithCoinText) {
        // Shown without decimals, while the purchase uses the exact value: a price of 499.6 reads
        // 500.
        displayPriceBuyHintWithCoinText->SetText(
            fmt::format("{:.0f}", API::Instance()->gameRemote.ArenaHintWithCoinPrice));
    }
}

void ArenaRequestHintPanel::BuyHintWithCoinButtonClick() {
    // Read once, so the check and the deduction use the same price.
    const float price = API::Instance()->gameRemote.ArenaHintWithCoinPrice;
    // Having exactly the price is enough: 500 coins buy a hint at 500 and leave 0.
    if (GameConfig::Gold < price) {
        ArenaMainPanel::Instance()->ShowRequestCoinPopup();
        return;
    }
    GameConfig::Gold -= price;
    GameConfig::HintArena += GameConfig::ValueHintBuyWithCoin;
    ArenaMainPanel::Instance()->UpdateHint();
    PostEvent(this, EventID::UpdateCoin);
}

void ArenaRequestHintPanel::GetHintWithAdsButtonClick() {
    ReportAd(RewardType::Request, RewardID::GetHintArena);
    API::Instance()->ShowReward({this, [](bool success) {
                                     if (!success) {
                                         ReportAd(RewardType::Cancel, RewardID::GetHintArena);
                                         return;
                                     }
                                     // Granted only after the ad succeeds; a failed one is
                                     // reported as cancelled and changes nothing.
                                     GameConfig::HintArena += GameConfig::ValueHintBuyWithAds;
                                     ArenaMainPanel::Instance()->UpdateHint();
                                 }});
}

void ArenaRequestHintPanel::CloseButtonClick() {
    if (popupAnimator) popupAnimator->Trigger("close");
    // Dragging comes back at once, without waiting for the closing animation, and also when no
    // animator is linked.
    DragObject::Instance()->SetEnabled(true);
}

// The tutorial.

void ArenaTutorialController::Describe(Schema<ArenaTutorialController>& schema) {
    schema.Link("myAnimator", &ArenaTutorialController::myAnimator)
        .Link("buttonTutorialLV1", &ArenaTutorialController::buttonTutorialLV1)
        .Link("handTutorialLV1", &ArenaTutorialController::handTutorialLV1);
}

void ArenaTutorialController::OnCreate() {
    if (!CheckInstance()) return;
    Bind(buttonTutorialLV1, {this, &ArenaTutorialController::ButtonTutorialLV1Click});
}

// Runs at each start of a level. It clears what an earlier run left on screen and restarts the
// routine, so a quick replay can't leave two of them running.
void ArenaTutorialController::CheckTutorial() {
    isTutorialShowing = false;
    Show(buttonTutorialLV1, false);
    if (handTutorialLV1) handTutorialLV1->SetActive(false);
    Stop("DelayTimeSetTutorial");
    Start("DelayTimeSetTutorial", DelayTimeSetTutorial());
}

Routine ArenaTutorialController::DelayTimeSetTutorial() {
    // Only the first level shows the tutorial, and only until it has been completed once.
    if (ArenaGameManager::Instance()->currentLevel != 0 || GameConfig::ArenaTutorialLevel1) co_return;
    Show(buttonTutorialLV1, true);
    // Visible but not yet tappable for one second, so an early tap can't dismiss the tutorial
    // before the hand appears.
    if (buttonTutorialLV1) buttonTutorialLV1->SetInteractable(false);
    co_await GameSeconds(1);
    if (handTutorialLV1) handTutorialLV1->SetActive(true);
    if (buttonTutorialLV1) buttonTutorialLV1->SetInteractable(true);
    if (myAnimator) myAnimator->Play("TutorialLV1");
    // Set last, so OnFrame ignores presses until the hand is on screen.
    isTutorialShowing = true;
}

void ArenaTutorialController::OnFrame() {
    if (!isTutorialShowing || !Input::Main().wasPressed) return;
    // A press anywhere completes the tutorial, not just one on the button.
    ButtonTutorialLV1Click();
    isTutorialShowing = false;
}

void ArenaTutorialController::ButtonTutorialLV1Click() {
    // Stops the tutorial from showing again and lets SetUIPlayGame show hint and replay from the
    // next level start on.
    GameConfig::ArenaTutorialLevel1 = true;
    Show(buttonTutorialLV1, false);
    if (handTutorialLV1) handTutorialLV1->SetActive(false);
}

}  // namespace ember
