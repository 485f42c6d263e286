/*
 * Starts the scenes of the other modes and connects the popup's buttons to them. Each way in ends
 * in `LoadModeScene`, which refuses when a load is running or the scene does not exist. The clash
 * and arena buttons go through `LoadWithBanner`, which asks for a banner if the load was accepted,
 * and `PlayModeButtonClick` loads without one.
 */
#include "home/more_modes.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "frame/flow/scene_mgr.h"
#include "frame/pages/toast.h"
#include "services/api.h"

namespace ember {
namespace {

using Position = MediationManager::BannerPosition;

/// The banner asked for just after the request is the new scene's.
void LoadWithBanner(const std::string& scene, Position banner) {
    if (LoadModeScene(scene)) API::Instance()->ShowBanner(banner);
}

}  // namespace

bool LoadModeScene(const std::string& scene) {
    const Ref<SceneMgr> loader = SceneMgr::Instance();
    // Tested before the name, so that a second tap during a load neither starts another nor shows
    // a toast.
    if (loader->isLoading) return false;
    if (!Scenes::Exists(scene)) {
        ToastMgr::Instance()->Show("Comming Soon");
        return false;
    }
    loader->LoadSceneWithName(scene);
    return true;
}

void MoreModeGamePopup::Describe(Schema<MoreModeGamePopup>& schema) {
    schema.Link("myAnimator", &MoreModeGamePopup::myAnimator)
        .Link("closePopupButton", &MoreModeGamePopup::closePopupButton)
        .Link("playModeClashButton", &MoreModeGamePopup::playModeClashButton)
        .Link("playModeClashButton2", &MoreModeGamePopup::playModeClashButton2)
        .Link("playModeArenaButton", &MoreModeGamePopup::playModeArenaButton)
        .Link("playModeArenaButton2", &MoreModeGamePopup::playModeArenaButton2)
        .Operation("PlayModeButtonClick", &MoreModeGamePopup::PlayModeButtonClick);
}

void MoreModeGamePopup::OnStart() {
    const auto bind = [this](const Ref<Button>& button, void (MoreModeGamePopup::*act)()) {
        // A button that the scene leaves unlinked is skipped, so a layout may carry one or both
        // buttons of a mode.
        if (button) button->onClick.Add({this, act});
    };
    bind(closePopupButton, &MoreModeGamePopup::Close);
    bind(playModeClashButton, &MoreModeGamePopup::PlayClash);
    bind(playModeClashButton2, &MoreModeGamePopup::PlayClash);
    bind(playModeArenaButton, &MoreModeGamePopup::PlayArena);
    bind(playModeArenaButton2, &MoreModeGamePopup::PlayArena);
}

// This just fires the trigger; taking the popup off the screen is left to the animator.
void MoreModeGamePopup::Close() { myAnimator->Trigger("close"); }

void MoreModeGamePopup::PlayClash() { LoadWithBanner("ClashModeScene", Position::Top); }

void MoreModeGamePopup::PlayArena() { LoadWithBanner("Arena", Position::Bottom); }

void MoreModeGamePopup::PlayModeButtonClick(std::string_view sceneName) {
    LoadModeScene(std::string(sceneName));
}

}  // namespace ember
