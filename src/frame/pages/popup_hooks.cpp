/*
 * Gives the buttons and clips of popups their effects: closing, page switches, sounds and the
 * banner. The operations named in the Describe methods are the entry points. Closing with a clip
 * takes two steps, since ClosePanel only plays the clip and ClosePopup is what puts the popup
 * away.
 */
#include "frame/pages/popup_hooks.h"

#include "engine/animation/animator.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/ui_manager.h"
#include "services/api.h"

namespace ember {

void PopupAnimationController::Describe(Schema<PopupAnimationController>& schema) {
    schema.Link("animator", &PopupAnimationController::animator)
        .Field("anim_Close", &PopupAnimationController::anim_Close)
        .Field("compledAnim", &PopupAnimationController::compledAnim)
        .Field("event1", &PopupAnimationController::event1)
        .Operation("ClosePanel", &PopupAnimationController::ClosePanel)
        .Operation("CompletedAnimClose", &PopupAnimationController::CompletedAnimClose)
        .Operation("Event1", &PopupAnimationController::Event1);
}

// The node stays active after this. An animator that was left unset is looked up again at each
// call and not stored.
void PopupAnimationController::ClosePanel() {
    (animator ? animator : node->Get<Animator>())->Play(anim_Close);
}

void ClosePopupEventAnimatpr::Describe(Schema<ClosePopupEventAnimatpr>& schema) {
    schema.Field("isDisable", &ClosePopupEventAnimatpr::isDisable)
        .Field("showBanner", &ClosePopupEventAnimatpr::showBanner)
        .Operation("ClosePopup", &ClosePopupEventAnimatpr::ClosePopup);
}

void ClosePopupEventAnimatpr::ClosePopup() {
    if (showBanner) API::Instance()->ShowBanner(MediationManager::BannerPosition::Bottom);
    // Deactivating the node leaves the page manager's current page as it was. The other branch
    // does nothing when the default page is already the current one.
    if (isDisable) node->SetActive(false);
    else GameTool::UIManager::Instance()->ShowDefaultPage();
}

void HomeSetting::SettingClick() {
    PlaySound("button");
    // When the settings are already the current page, only the sound is heard.
    GameTool::UIManager::Instance()->ShowPage("SettingPage");
}

void SettingStartGame::Describe(Schema<SettingStartGame>& schema) {
    schema.Link("popSetting", &SettingStartGame::popSetting)
        .Operation("Setting", &SettingStartGame::Setting)
        .Operation("btnXSetting", &SettingStartGame::btnXSetting);
}

// Works on the popup's node directly, so the current page does not change. Opening and closing
// share one sound.
void SettingStartGame::Show(bool shown) {
    PlaySound("Click");
    popSetting->SetActive(shown);
}

}  // namespace ember
