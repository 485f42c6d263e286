/*
 * Connects the buttons and displays of a run to ModeRunController. The pages deal with ads, the
 * banner, page changes and the time scale themselves, and pass starting, replaying and reviving to
 * the controller. Pausing sets the global time scale to 0; resuming and going home set it back to
 * 1. The power label listens for an event without a number and reads the value and its last change
 * from the controller.
 */
#include "modes/run/run_pages.h"

#include "engine/animation/tween_player.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "frame/events.h"
#include "frame/flow/scene_mgr.h"
#include "frame/pages/toast.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "levels/hud/controls.h"
#include "modes/run/drone_mode_run.h"
#include "modes/run/mode_run_controller.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

// The home scene loads from the ad's callback, whose result is ignored, so the player gets home
// either way. One flag is set and the other left untouched: isHome becomes true for a true
// argument, isWin false for a false one.
void GoHome(Component* owner, bool isHomeFlag) {
    API::Instance()->ShowFull({owner, [isHomeFlag](bool) {
                                   API::Instance()->HideBanner();
                                   SceneMgr::Instance()->LoadSceneHome();
                                   if (isHomeFlag) MainMenuManager::isHome = true;
                                   else MainMenuManager::isWin = false;
                               }});
}

}  // namespace

void GamePanelModeRun::Describe(Schema<GamePanelModeRun>& schema) {
    schema.Link("controlinking", &GamePanelModeRun::controlinking)
        .Link("gameUI", &GamePanelModeRun::gameUI)
        .Link("startUI", &GamePanelModeRun::startUI)
        .Link("heartMinusRect", &GamePanelModeRun::heartMinusRect)
        .Operation("TapToPlay", &GamePanelModeRun::TapToPlay)
        .Operation("ClickBtnPause", &GamePanelModeRun::ClickBtnPause);
}

// The controls stay hidden until ShowPlaying, so no jump button shows before the run starts.
void GamePanelModeRun::OnStart() {
    ActiveControl(false);
    gameUI->SetActive(false);
    startUI->SetActive(true);
}

void GamePanelModeRun::TapToPlay() { ModeRunController::Instance()->StartPlayerRun(); }

void GamePanelModeRun::ShowPlaying() {
    ActiveControl(true);
    gameUI->SetActive(true);
    startUI->SetActive(false);
}

void GamePanelModeRun::ClickBtnPause() {
    PostEvent(this, EventID::PauseGame);
    Time::SetScale(0);
    API::Instance()->ShowBanner(MediationManager::BannerPosition::Bottom);
    GameTool::UIManager::Instance()->ShowPage("PausePage");
}

void GamePanelModeRun::ShowHeartMinus(bool isMinus, int value) {
    heartMinusRect->SetActive(true);
    if (const Ref<Label> text = heartMinusRect->Child(1)->GetBelow<Label>())
        text->text = fmt::format("{}{}", isMinus ? "-" : "+", value);
    // Restarts the popup's tweens, so a change that comes while it is still showing plays from the
    // beginning.
    TweenPlayer::RestartAll(heartMinusRect);
}

void GamePanelModeRun::ResetControl() { controlinking->ResetAll(); }

void GamePanelModeRun::ActiveControl(bool value) { controlinking->node->SetActive(value); }

void PauseModeRun::ResumeBtnClick() {
    GameTool::UIManager::Instance()->ShowPage("GamePage");
    ModeRunController::isPlayGame = true;
    API::Instance()->HideBanner();
    Time::SetScale(1);
    PostEvent(this, EventID::ContinueGame);
}

void PauseModeRun::HomeBtnClick() {
    // A tap while a scene is already loading is ignored, so a second load does not start.
    if (SceneMgr::Instance()->isLoading) return;
    // The time scale is global and would otherwise still be 0 from the pause.
    Time::SetScale(1);
    GoHome(this, true);
}

void PauseModeRun::Replay() {
    API::Instance()->HideBanner();
    ModeRunController::Instance()->ReplayGame();
}

void PauseModeRun::SkipLevelAdsBtnClick() {
    if (SceneMgr::Instance()->isLoading) return;
    // SkipLevel is passed as the callback of the offer and is not called directly here.
    OfferReward(RewardID::SkipInGame, {this, &PauseModeRun::SkipLevel});
}

void PauseModeRun::SkipLevel() { SkipToNextLevel(); }

void RevivePanelModeRun::ReplayBtnClick() {
    API::Instance()->HideBanner();
    ModeRunController::Instance()->ReplayGame();
}

void RevivePanelModeRun::ReviveWithAdsBtnClick() {
    OfferReward(RewardID::Revive, {this, &RevivePanelModeRun::Revive});
}

void RevivePanelModeRun::Revive() {
    AnalyticsService::LogEvent("revive_ads", "level_name", std::to_string(GameConfig::CurrentLevel.Get()));
    API::Instance()->HideBanner();
    ModeRunController::Instance()->ReviveDelayWithAds();
    // The number of hearts comes from the remote settings; zero or less adds none and posts no
    // update.
    if (const int hearts = API::Instance()->gameRemote.AddHeartOnRevive; hearts > 0) {
        GameConfig::Heart += static_cast<float>(hearts);
        PostEvent(this, EventID::UpdateCoin);
    }
}

void RevivePanelModeRun::NoReviveBtnClick() {
    if (SceneMgr::Instance()->isLoading) return;
    Time::SetScale(1);
    GoHome(this, false);
}

void RunProgres::Describe(Schema<RunProgres>& schema) {
    schema.Field("maxWidthLine", &RunProgres::maxWidthLine)
        .Link("valuePolice", &RunProgres::valuePolice)
        .Link("lineProgres", &RunProgres::lineProgres);
}

// Without a finish in the scene the two positions keep their equal defaults of 0, and
// OnPhysicsStep then leaves the bar alone.
void RunProgres::OnEnable() {
    const Ref<FinishRunController> finish = FinishRunController::Existing();
    if (!finish) return;
    valuePolice->text = std::to_string(finish->powerPolice);
    posXPolice = finish->posXPolice();
    poxStart = ModeRunController::Instance()->posXStart();
    lineProgres->SetSize({0, lineProgres->Size().y});
}

void RunProgres::OnPhysicsStep() {
    // Equal start and police positions would divide by zero below.
    if (!ModeRunController::isPlayGame || posXPolice == poxStart) return;
    const float share =
        (ModeRunController::Instance()->posXPlayerFirst() - poxStart) / (posXPolice - poxStart);
    // With the start at 0, the police at 200 and the leader at 50, the share is 0.25 and the bar
    // 110 wide at the default width of 440.
    lineProgres->SetSize({maxWidthLine * share, 16});
}

void IconPower::Describe(Schema<IconPower>& schema) {
    schema.Link("txt_Value", &IconPower::txt_Value).Link("eff", &IconPower::eff);
}

// Reads the current power first, because changes made while the label was disabled were not heard.
void IconPower::OnEnable() {
    txt_Value->text = std::to_string(ModeRunController::Instance()->valuePower());
    ListenWhileEnabled(this, EventID::UpdatePower, &IconPower::UpdatePower);
}

void IconPower::UpdatePower() {
    if (!node->IsActiveInScene()) return;
    ModeRunController& run = *ModeRunController::Instance();
    // The controller must store the change before it posts the event, or the popup shows the
    // previous one.
    const int change = run.lastPowerChange;
    // A change of zero counts as a gain here, as it does in EffBuff::SetData.
    if (change >= 0 && eff) {
        eff->SetActive(true);
        TweenPlayer::RestartAll(eff);
    }
    txt_Value->text = std::to_string(run.valuePower());
    if (const Ref<Node> popup = run.GetEffBuff(node->Position()))
        if (const Ref<EffBuff> buff = popup->GetBelow<EffBuff>()) buff->SetData(change);
}

void EffBuff::Describe(Schema<EffBuff>& schema) {
    schema.Field("spr_Buff", &EffBuff::spr_Buff)
        .Field("spr_Neft", &EffBuff::spr_Neft)
        .Link("txt_Value", &EffBuff::txt_Value)
        .Link("spriteRenderer", &EffBuff::spriteRenderer);
}

void EffBuff::SetData(int value) {
    spriteRenderer->image = value < 0 ? spr_Neft : spr_Buff;
    // A negative number brings its own minus sign, a gain needs the plus added: -2 gives "-2", 3
    // gives "+3" and 0 gives "+0".
    txt_Value->text = value < 0 ? std::to_string(value) : fmt::format("+{}", value);
    TweenPlayer::RestartAll(node);
}

}  // namespace ember
