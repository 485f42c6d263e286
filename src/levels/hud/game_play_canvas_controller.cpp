/*
 * Runs the level's HUD: it sets the caption, shows or hides the controls, counts down the magnet
 * and answers the pause, replay and skip buttons. OnCreate subscribes to victory, death and
 * revival, which switch the controls, and resumes magnet time left in GameConfig. The magnet's
 * state is held both in useMagnet, for this level, and in GameConfig::MagnetTime, and the
 * countdown lowers the two together. A HUD without its control node counts as bare, and the
 * methods that draw check for that first.
 */
#include "levels/hud/game_play_canvas_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween_player.h"
#include "engine/graphics/label.h"
#include "engine/ui/control.h"
#include "frame/events.h"
#include "frame/flow/scene_mgr.h"
#include "frame/flow/transition_fx.h"
#include "frame/localization/custom_localization.h"
#include "frame/pages/text_data.h"
#include "frame/pages/toast.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/home_skin_ui.h"
#include "home/main_menu_manager.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "levels/heroes/hero_controller.h"
#include "platform/online/analytics.h"
#include "services/api.h"

namespace ember {

namespace {

// Wraps the flag in a function, so that Until can ask for it again while it waits.
bool HasMaskOpened() { return TransitionFX::fadeDone; }

void CheckMagnetOf(bool isFire) {
    // The lambda is generic because the two heroes are of different classes.
    WithHero(isFire, [](auto& hero) { hero.CheckMagnet(); });
}

}  // namespace

std::optional<std::string> LevelCaption(std::optional<LevelType> type, int level) {
    using CustomLocalization::GetOrKey;
    // Padded to two digits: level 7 gives "07" and level 120 stays "120".
    std::string numbered = CustomLocalization::Format("Level {0}", fmt::format("{:02}", level));
    // A missing type becomes -1, which no case names, so it ends at nullopt and SetLevelText
    // leaves the label alone.
    switch (type.value_or(static_cast<LevelType>(-1))) {
        case LevelType::Rescue: return GetOrKey("Level Rescue");
        case LevelType::DarkNight: return GetOrKey("Light Off");
        case LevelType::Coin: return numbered;
        case LevelType::Bonus: return GetOrKey("Level Bonus");
        case LevelType::LimmitTime: return GameConfig::useModeBoom ? GetOrKey("Limited time") : numbered;
        case LevelType::ModeRun: return GetOrKey("Run Away");
    }
    return std::nullopt;
}

void GamePlayCanvasController::Describe(Schema<GamePlayCanvasController>& schema) {
    schema.Link("controlinkings", &GamePlayCanvasController::controlinkings)
        .Link("controlUIGameplayObject", &GamePlayCanvasController::controlUIGameplayObject)
        .Link("gamePanel", &GamePlayCanvasController::gamePanel)
        .Link("heartMinusRect", &GamePlayCanvasController::heartMinusRect)
        .Link("heartRect", &GamePlayCanvasController::heartRect)
        .Link("keyCheckParent", &GamePlayCanvasController::keyCheckParent)
        .Link("keyChestRect", &GamePlayCanvasController::keyChestRect)
        .Link("killBlueEnemy", &GamePlayCanvasController::killBlueEnemy)
        .Link("killRedEnemy", &GamePlayCanvasController::killRedEnemy)
        .Link("magnetRect", &GamePlayCanvasController::magnetRect)
        .Link("pauseButton", &GamePlayCanvasController::pauseButton)
        .Link("skipLevelButton", &GamePlayCanvasController::skipLevelButton)
        .Link("revivePanelObject", &GamePlayCanvasController::revivePanelObject)
        .Link("textlv", &GamePlayCanvasController::textlv)
        .Link("timeMagnet", &GamePlayCanvasController::timeMagnet)
        .Link("objWarning", &GamePlayCanvasController::objWarning)
        .Link("window_Quest", &GamePlayCanvasController::window_Quest)
        .Link("freeStartSkin", &GamePlayCanvasController::freeStartSkin)
        .Operation("PauseBtnClick", &GamePlayCanvasController::PauseBtnClick)
        .Operation("ReplayBtnClick", &GamePlayCanvasController::ReplayBtnClick)
        .Operation("SkipLevelCoinBtnClick", &GamePlayCanvasController::SkipLevelCoinBtnClick)
        .Operation("ResetControl", &GamePlayCanvasController::ResetControl);
}

// The HUD is the one scene singleton that does not check for a twin.
void GamePlayCanvasController::OnCreate() {
    HomeSkinUI::cantResetTrySkin = false;
    API::Instance()->HideBanner();
    if (pauseButton) pauseButton->onClick.Add({this, &GamePlayCanvasController::PauseBtnClick});
    // These listeners decide when the controls can be seen: victory and death hide them, and a
    // revival brings them back. Victory also locks the skip button, so that a level already won
    // cannot be paid for.
    RegisterListener(this, EventID::Victory, [this] {
        SetActiveControlUIGameplay(false);
        if (skipLevelButton) skipLevelButton->SetInteractable(false);
    });
    RegisterListener(this, EventID::RevivePlayer, [this] { SetActiveControlUIGameplay(true); });
    RegisterListener(this, EventID::PlayerDead, [this] { SetActiveControlUIGameplay(false); });
    // Not a new magnet: this picks up the seconds still left in GameConfig::MagnetTime.
    ActiveMagnet(false);
    ShowFreeGift();
}

void GamePlayCanvasController::ShowFreeGift() {
    const EngageData& engage = API::Instance()->engageData;
    if (!(engage.isChurn || engage.isAppremove) || GameConfig::GotFreeGiftChurn || GameConfig::Day < 2)
        return;
    // Until the gift itself is in the HUD, the player keeps the right to it.
    if (!freeStartSkin) return;
    // Set when the gift is shown, not when it is taken, so a player who ignores it does not see it
    // again.
    GameConfig::GotFreeGiftChurn = true;
    freeStartSkin->SetActive(true);
}

void GamePlayCanvasController::SetLevelText() {
    if (IsBare()) return;
    const int level = GameConfig::CurrentLevel;
    if (const auto caption = LevelCaption(LevelProgressNotes::Instance()->GetLevelMode(), level))
        textlv->text = *caption;
}

void GamePlayCanvasController::SetActiveControlUIGameplay(bool active) {
    if (!IsBare()) controlUIGameplayObject->SetActive(active);
}

void GamePlayCanvasController::ResetControl() {
    if (controlinkings) controlinkings->ResetAll();
}

// Magnet

void GamePlayCanvasController::ActiveMagnet(bool isNew) {
    // Read before the bare check, so useMagnet is up to date even in a scene without a HUD.
    useMagnet = GameConfig::MagnetTime;
    if (IsBare()) return;
    const bool isFire = GameManager::Instance()->fire;
    if (isNew) {
        // A magnet picked up while another runs replaces its countdown. Two routines side by side
        // would each take a second off, and the time would run out twice as fast.
        Stop(magnetRoutine);
        CheckMagnetOf(isFire);
    } else if (useMagnet < 0) {
        return;
    } else {
        Start(CheckMagnetOnceShown(isFire));
    }
    PostEvent(this, EventID::ActiveMagnet);
    timeMagnet->node->Parent()->SetActive(true);
    magnetRoutine = Start(CountDownMagnet());
}

Routine GamePlayCanvasController::CheckMagnetOnceShown(bool isFire) {
    // At the start of a level the hero's check waits until the transition has opened and one more
    // real second has passed; a magnet picked up in play is checked at once.
    co_await Until(&HasMaskOpened);
    co_await RealSeconds(1);
    CheckMagnetOf(isFire);
}

// One step a second of game time, so that it stands still while the level is frozen.
Routine GamePlayCanvasController::CountDownMagnet() {
    // The second is taken off before the wait: from 3 the display reads 2, 1, 0, each for a
    // second, and the magnet stops after 3 s. MagnetTime drops at each step too, so leaving the
    // level midway keeps the rest.
    while (useMagnet > 0) {
        useMagnet = useMagnet - 1;
        GameConfig::MagnetTime -= 1;
        DisplayTime(useMagnet);
        co_await GameSeconds(1);
    }
    StopMagnet();
}

void GamePlayCanvasController::StopMagnet() {
    // Cleared first, so that whatever reads useMagnet during the checks or the event below finds
    // the magnet off. Both heroes are checked, since the player may have swapped while it ran.
    useMagnet = 0;
    IceController::Instance()->CheckMagnet();
    FireController::Instance()->CheckMagnet();
    PostEvent(this, EventID::DeActiveMagnet);
    timeMagnet->node->Parent()->SetActive(false);
}

void GamePlayCanvasController::DisplayTime(float seconds) { timeMagnet->text = MinutesAndSeconds(seconds); }

// Buttons

void GamePlayCanvasController::PauseBtnClick() {
    PostEvent(this, EventID::PauseGame);
    GameTool::UIManager::Instance()->ShowPage("PausePage");
    if (!GameManager::Instance()->wined)
        API::Instance()->ShowBanner(MediationManager::BannerPosition::Bottom);
    // This also halts the magnet's countdown, which waits in game seconds.
    Time::SetScale(0);
}

void GamePlayCanvasController::ReplayBtnClick() {
    if (SceneMgr::Instance()->isLoading) return;
    // The level is loaded from the ad's callback, whatever its bool says, so the replay does not
    // depend on the ad's result. The time scale goes back to 1 there because a pause leaves it at
    // 0.
    API::Instance()->ShowFull({this, [](bool) {
                                   SceneMgr::Instance()->LoadSceneLevel(GameConfig::CurrentLevel);
                                   Time::SetScale(1);
                               }});
}

// It pays the price, acts once, and hands over this level's coins. It stands aside once the victory is under
// way.
void GamePlayCanvasController::SkipLevelCoinBtnClick() {
    const Ref<GameManager> game = GameManager::Instance();
    if (isSkipping || game->wined) return;
    // Gold equal to the price is enough. The refusal returns before isSkipping is set, so the
    // player can try again with more gold.
    if (GameConfig::Gold < static_cast<float>(GameConfig::SkipPrice)) {
        ToastMgr::Instance()->Show("You are out of Golds. Visit the Store for more");
        return;
    }
    // Victory comes with a delay, so wined alone would let a second click pay again. The flag is
    // not lowered afterwards: one skip for each HUD.
    isSkipping = true;
    GameConfig::Gold -= static_cast<float>(GameConfig::SkipPrice);
    PostEvent(this, EventID::UpdateCoin);
    if (skipLevelButton) skipLevelButton->SetInteractable(false);
    MainMenuManager::collectedWinGold = game->coinCollectOfLevel;
    API::Instance()->HideBanner();
    // Started on the game manager, so the routine belongs to it and not to the HUD.
    game->Start(game->OnDelayVictory());
    Analytics::Send("SkipLevel", {{GameConfig::CurrentScene.Get(), {1}}});
}

void GamePlayCanvasController::ShowRevivePanel() {
    if (IsBare()) return;
    API::Instance()->ShowBanner(MediationManager::BannerPosition::Bottom);
    GameTool::UIManager::Instance()->ShowPage("RevivePage");
    // Restarted at each call, so that the entrance plays again at a second death in the same
    // level.
    TweenPlayer::RestartAll(revivePanelObject);
}

}  // namespace ember
