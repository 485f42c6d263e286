/*
 * Runs the page that offers a revive after a death. OnEnable puts the page back to its first state
 * and starts the TimeHS countdown, which brings out the replay button on its way. Replay, revive
 * and giving up all pass through Choose, so a single one of them takes effect per showing. The
 * revive does so only once its reward has come.
 */
#include "levels/hud/revive_page.h"

#include "engine/animation/tween.h"
#include "engine/graphics/label.h"
#include "engine/ui/control.h"
#include "frame/events.h"
#include "frame/flow/scene_mgr.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "levels/flow/game_manager.h"
#include "levels/hud/game_play_canvas_controller.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

constexpr int kCountdownSeconds = 5;
/// The replay button comes out as the countdown shows this.
constexpr int kReplayShowsAt = 2;
constexpr float kSlideSeconds = 0.5f;
// Replay goes this far to the left and revive as far to the right, so they end 220 apart.
constexpr float kSlideX = 110;

int HeartsWithRevive() { return API::Instance()->gameRemote.AddHeartOnRevive; }

void ResetControl() { GamePlayCanvasController::Instance()->ResetControl(); }

}  // namespace

void TimeRewardsHS::Describe(Schema<TimeRewardsHS>& schema) {
    schema.Link("timeText", &TimeRewardsHS::timeText)
        .Link("btnNo", &TimeRewardsHS::btnNo)
        .Link("btnReplay", &TimeRewardsHS::btnReplay)
        .Link("btnRevivie", &TimeRewardsHS::btnRevivie)
        .Link("reviveTextObject", &TimeRewardsHS::reviveTextObject)
        .Link("addHeartObject", &TimeRewardsHS::addHeartObject)
        .Link("heartCountAds", &TimeRewardsHS::heartCountAds)
        .Operation("ReplayBtnClick", &TimeRewardsHS::ReplayBtnClick)
        .Operation("ReviveWithAdsBtnClick", &TimeRewardsHS::ReviveWithAdsBtnClick)
        .Operation("NoReviveBtnClick", &TimeRewardsHS::NoReviveBtnClick);
}

// Taken once, before any slide has moved the button; OnEnable puts both buttons back to it.
void TimeRewardsHS::OnCreate() { startPos = btnRevivie->node->LocalPosition(); }

void TimeRewardsHS::OnEnable() {
    const int hearts = HeartsWithRevive();
    Log::Error("AddHeartOnRevive: {}", hearts);
    heartCountAds->text = fmt::format("+{}", hearts);
    addHeartObject->SetActive(hearts > 0);
    reviveTextObject->SetActive(hearts <= 0);
    for (const Ref<Button>& button : {btnReplay, btnRevivie}) {
        // A slide left from the last showing would move the button away from startPos again.
        Tween::StopAll(button->node);
        button->node->SetLocalPosition(startPos);
    }
    btnReplay->node->SetActive(false);
    hasChosen = false;
    Start("TimeHS", TimeHS());
}

Routine TimeRewardsHS::TimeHS() {
    // Shows 5, 4, 3, 2, 1 and 0 for a second each, so the loop takes six seconds and the replay
    // button comes out after three.
    for (int left = kCountdownSeconds;; --left) {
        timeText->text = std::to_string(left);
        if (left == kReplayShowsAt) {
            btnReplay->node->SetActive(true);
            Tween::LocalMoveX(btnReplay->node, -kSlideX, kSlideSeconds).Eased(Ease::OutQuart).InRealTime();
            Tween::LocalMoveX(btnRevivie->node, kSlideX, kSlideSeconds).Eased(Ease::OutQuart).InRealTime();
        }
        // The wait comes before the test for 0, so the 0 stays up for its second too. Real time
        // makes the count independent of the time scale.
        co_await RealSeconds(1);
        if (left == 0) break;
    }
    // The page stays: the player still chooses.
    MainMenuManager::isWin = false;
}

void TimeRewardsHS::ReplayBtnClick() {
    if (Choose()) GamePlayCanvasController::Instance()->ReplayBtnClick();
}

void TimeRewardsHS::ReviveWithAdsBtnClick() {
    // The flag is only read here, not set. The choice is made in Revive, so an offer that brings
    // no reward leaves the page's buttons working.
    if (hasChosen) return;
    ResetControl();
    OfferReward(RewardID::Revive, {this, &TimeRewardsHS::Revive}, {this, [] { ResetControl(); }});
}

void TimeRewardsHS::Revive() {
    // If another choice was made before the reward came, that one stands and nothing is revived.
    if (!Choose()) return;
    ResetControl();
    AnalyticsService::LogEvent("revive_ads", "level_name", std::to_string(GameConfig::CurrentLevel.Get()));
    API::Instance()->HideBanner();
    GameManager::Instance()->Revive();
    // With a remote value of 2, a Heart of 1 becomes 3. With 0 or less the hero is still revived,
    // but no hearts are added and the two update events are not posted.
    if (const int hearts = HeartsWithRevive(); hearts > 0) {
        GameConfig::Heart += static_cast<float>(hearts);
        PostEvent(this, EventID::UpdateData);
        PostEvent(this, EventID::UpdateCoin);
    }
}

void TimeRewardsHS::NoReviveBtnClick() {
    if (!Choose()) return;
    // Done before the ad and the scene load, so that neither the callback nor the home scene
    // starts under a changed time scale.
    Time::SetScale(1);
    API::Instance()->ShowFull({this, [](bool) {
                                   API::Instance()->HideBanner();
                                   SceneMgr::Instance()->LoadSceneHome();
                                   MainMenuManager::isWin = false;
                               }});
}

void ReviveNotiMgr::Describe(Schema<ReviveNotiMgr>& schema) {
    schema.Link("petRed", &ReviveNotiMgr::petRed)
        .Link("petBlue", &ReviveNotiMgr::petBlue)
        .Link("revivePanel", &ReviveNotiMgr::revivePanel);
}

void ReviveNotiMgr::ShowReviveNoti(bool isRed) {
    revivePanel->SetActive(true);
    petRed->SetActive(isRed);
    petBlue->SetActive(!isRed);
}

}  // namespace ember
