/*
 * Handles the buttons of the pause pages. A press on a switch goes through Flip, which finds the
 * setting's flag and sprites with Of, stores the opposite value and lets Setup show it; music,
 * sound and blood then post an event as well. OnEnable paints the four switches from the saved
 * flags each time the page comes up. The PausePanel handlers leave the page instead, and the ones
 * that resume, skip or go home set the time scale back to 1.
 */
#include "levels/hud/pause_base.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/flow/scene_mgr.h"
#include "frame/pages/toast.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "levels/flow/game_manager.h"
#include "levels/hud/game_play_canvas_controller.h"
#include "modes/tsunami/mode_tsunami_controller.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {

// The operations name the base's methods, but those are virtual, so a call through these pointers
// on a PausePanel runs its override. A subclass needs no entries of its own for them.
void PauseBase::Describe(Schema<PauseBase>& schema) {
    schema.Field("posXDot", &PauseBase::posXDot)
        .Field("time", &PauseBase::time)
        .Field("offBGButtonSprite", &PauseBase::offBGButtonSprite)
        .Field("onBGButtonSprite", &PauseBase::onBGButtonSprite)
        .Field("offDotSprite", &PauseBase::offDotSprite)
        .Field("onDotSprite", &PauseBase::onDotSprite)
        .Link("bgButtonMusicImage", &PauseBase::bgButtonMusicImage)
        .Link("dotButtonMusicImage", &PauseBase::dotButtonMusicImage)
        .Link("bgButtonSoundFXImage", &PauseBase::bgButtonSoundFXImage)
        .Link("dotButtonSoundFXImage", &PauseBase::dotButtonSoundFXImage)
        .Link("bgButtonVibrateImage", &PauseBase::bgButtonVibrateImage)
        .Link("dotButtonVibrateImage", &PauseBase::dotButtonVibrateImage)
        .Link("bgButtonModeBloodImage", &PauseBase::bgButtonModeBloodImage)
        .Link("dotButtonModeBloodImage", &PauseBase::dotButtonModeBloodImage)
        .Operation("ResumeBtnClick", &PauseBase::ResumeBtnClick)
        .Operation("SkipLevelAdsBtnClick", &PauseBase::SkipLevelAdsBtnClick)
        .Operation("HomeBtnClick", &PauseBase::HomeBtnClick)
        .Operation("Replay", &PauseBase::Replay)
        .Operation("MusicButtonClick", &PauseBase::MusicButtonClick)
        .Operation("SoundFXButtonClick", &PauseBase::SoundFXButtonClick)
        .Operation("VibrateButtonClick", &PauseBase::VibrateButtonClick)
        .Operation("ModeBloodButtonClick", &PauseBase::ModeBloodButtonClick);
}

void PauseBase::ResumeBtnClick() {
    GameTool::UIManager::Instance()->ShowPage("GamePage");
    // PausePanel's override does not call this method, so a classic level leaves this flag alone.
    ModeTsunamiController::isPlayGame = true;
    Time::SetScale(1);
}

void PauseBase::MusicButtonClick() {
    // The flag is stored before the event goes out, so a listener that reads GameConfig::UseMusic
    // finds the same value that the event carries.
    const bool on = Flip(Setting::Music);
    GameTool::AudioManager::Instance()->MusicOn(!on);
    PostEvent(this, EventID::SetMusic, on);
}

void PauseBase::SoundFXButtonClick() {
    const bool on = Flip(Setting::SoundFX);
    GameTool::AudioManager::Instance()->EffectOn(!on);
    PostEvent(this, EventID::SetSound, on);
}

// Haptics read the flag whenever they fire.
void PauseBase::VibrateButtonClick() { Flip(Setting::Vibrate); }

void PauseBase::ModeBloodButtonClick() {
    Flip(Setting::ModeBlood);
    PostEvent(this, EventID::ChangeBloodMode);
}

// The dots are placed without a slide here, since nothing was pressed.
void PauseBase::OnEnable() {
    SetupMusic();
    SetupSoundFX();
    SetupVibrate();
    SetupModeBlood();
}

// The Switch holds references to this page's members and to the saved flag, so it must not outlive
// the page. The callers here use it up within one call.
PauseBase::Switch PauseBase::Of(Setting setting) const {
    switch (setting) {
        case Setting::Music: return {GameConfig::UseMusic, false, bgButtonMusicImage, dotButtonMusicImage};
        case Setting::SoundFX:
            return {GameConfig::UseSoundFX, false, bgButtonSoundFXImage, dotButtonSoundFXImage};
        case Setting::Vibrate:
            return {GameConfig::UseVibrate, false, bgButtonVibrateImage, dotButtonVibrateImage};
        case Setting::ModeBlood:
            return {GameConfig::ModeBlood, true, bgButtonModeBloodImage, dotButtonModeBloodImage};
    }
    // Only a value outside the enum gets here. With no default case, a compiler can warn when a
    // new setting lacks its own.
    throw Fault("no such setting");
}

void PauseBase::Setup(const Switch& which, bool slides) const {
    // The comparison turns the flag over for an inverted switch. A music flag of true looks on,
    // with its dot at 24; a ModeBlood flag of true looks off, with its dot at -24.
    const bool looksOn = which.flag.Get() != which.isInverted;
    which.background->image = looksOn ? onBGButtonSprite : offBGButtonSprite;
    which.dot->image = looksOn ? onDotSprite : offDotSprite;
    const Ref<Node> dot = which.dot->node;
    const float end = looksOn ? posXDot : -posXDot;
    // A slide from an earlier press may still be running, and it would pull the dot away from the
    // new end.
    Tween::StopAll(dot);
    // Real time keeps the slide going whatever the time scale is while the game is paused.
    if (slides) Tween::LocalMoveX(dot, end, time).Eased(Ease::Linear).InRealTime();
    else dot->SetLocalPosition({end, 0});
}

bool PauseBase::Flip(Setting setting) {
    const Switch which = Of(setting);
    // Setup reads the flag again, so the new value has to be stored first.
    which.flag = !which.flag.Get();
    Setup(which, true);
    return which.flag;
}

void PausePanel::ResumeBtnClick() {
    PostEvent(this, EventID::ContinueGame);
    GameTool::UIManager::Instance()->ShowPage("GamePage");
    API::Instance()->HideBanner();
    Time::SetScale(1);
}

void PausePanel::SkipLevelAdsBtnClick() {
    // A press while a scene is loading is dropped, so that it cannot lead to a second load.
    if (SceneMgr::Instance()->isLoading) return;
    OfferReward(RewardID::SkipInGame, {this, &PausePanel::SkipLevel});
}

void PauseBase::SkipToNextLevel() {
    // The unlock and the analytics event both need the number of the skipped level, so they come
    // before CurrentLevel is overwritten. If level 3 is skipped and GetlevelUnlock() then answers
    // 7, level 8 is loaded, not level 4.
    GameConfig::SetLevelUnLock(GameConfig::CurrentLevel);
    AnalyticsService::LogEvent(fmt::format("Lv_Com{}", GameConfig::CurrentLevel.Get()));
    GameTool::UIManager::Instance()->ShowPreviousPage();
    Time::SetScale(1);
    ToastMgr::Instance()->Show("Skip Level");
    // The level after the highest one completed, which need not be the one after this.
    GameConfig::CurrentLevel = GameConfig::GetlevelUnlock() + 1;
    MainMenuManager::isChooseLevelSelected = false;
    SceneMgr::Instance()->LoadSceneLevel(GameConfig::CurrentLevel);
}

void PausePanel::SkipLevel() {
    // The flag is cleared before the next scene is loaded; Replay sets it to true instead.
    GameManager::restartedLevel = false;
    SkipToNextLevel();
}

void PausePanel::HomeBtnClick() {
    if (SceneMgr::Instance()->isLoading) return;
    Time::SetScale(1);
    // The home scene is loaded from the callback, after the ad call has answered. The callback
    // ignores its argument, so the player gets home whichever value it brings.
    API::Instance()->ShowFull({this, [](bool) {
                                   GameManager::restartedLevel = false;
                                   API::Instance()->HideBanner();
                                   SceneMgr::Instance()->LoadSceneHome();
                                   MainMenuManager::isHome = true;
                               }});
}

void PausePanel::Replay() {
    GameManager::restartedLevel = true;
    GamePlayCanvasController::Instance()->ReplayBtnClick();
}

}  // namespace ember
