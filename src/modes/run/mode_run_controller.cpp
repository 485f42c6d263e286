/*
 * Directs a run from spawn to victory, defeat or revival. isPlayGame is the main switch: while it
 * is set, OnFrame reads jumps and times the drone's chases, and OnPhysicsStep keeps playerRun
 * sorted front first, an order that the jump, drone and finish code build on. A death clears the
 * switch and leads to a revive, either directly or through the revive page, and Revive sets it
 * again. Losing the duel with the boss skips the revive and goes home. Victory is counted runner
 * by runner until CompletedLevel stores the results and loads the home scene.
 */
#include "modes/run/mode_run_controller.h"

#include "engine/input/axes.h"
#include "engine/kits/follow_camera.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/flow/scene_mgr.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "modes/run/drone_mode_run.h"
#include "modes/run/player_run.h"
#include "modes/run/run_pages.h"
#include "modes/run/run_pieces.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

constexpr float kSpawnSpacing = 0.35f;
constexpr float kCheckPointSpacing = 0.05f;
// The longest a jump holds back the next press; CheckJumpTrue can end the wait sooner.
constexpr float kJumpLatchSeconds = 0.7f;
// Seconds from the first stuck runner to the drone's first chase; the next constant is the gap
// between repeated calls while runners stay stuck.
constexpr float kFirstDroneCall = 0.7f;
constexpr float kLaterDroneCalls = 1;
/// The crowd comes back at least this strong.
constexpr int kRevivePower = 2;
/// The two rescued runners never finish the duel.
constexpr int kRescueRunners = 2;

std::string LevelNumber() { return std::to_string(GameConfig::CurrentLevel.Get()); }

}  // namespace

void ModeRunController::Describe(Schema<ModeRunController>& schema) {
    schema.Field("numberPowerPlayer", &ModeRunController::numberPowerPlayer)
        .Field("effBuff", &ModeRunController::effBuff)
        .Link("playerRun", &ModeRunController::playerRun)
        .Link("posSpaw", &ModeRunController::posSpaw)
        .Link("followCamera", &ModeRunController::followCamera)
        .Link("gamePanel", &ModeRunController::gamePanel)
        .Link("drone", &ModeRunController::drone)
        .Operation("StartPlayerRun", &ModeRunController::StartPlayerRun)
        .Operation("ReducingPower", &ModeRunController::ReducingPower)
        .Operation("HidePlayerRecuse", &ModeRunController::HidePlayerRecuse)
        .Operation("EndCutScene", &ModeRunController::EndCutScene)
        .Operation("ReplayGame", &ModeRunController::ReplayGame)
        .Operation("ReviveDelayWithAds", &ModeRunController::ReviveDelayWithAds);
}

float ModeRunController::posXPlayerFirst() const { return playerTop()->node->Position().x; }

void ModeRunController::OnCreate() {
    // An instance that fails the singleton check leaves its state alone.
    if (!CheckInstance()) return;
    isPlayGame = false;
}

void ModeRunController::OnStart() {
    GameTool::AudioManager::Instance()->PlayMusic("Null");
    isPlayGame = false;
    const Vec2 spawn = posSpaw->Position();
    // Lines the crowd up behind the spawn point in list order: offsets 0, -0.35, -0.70 and so on.
    // The first runner is therefore the leader before any sorting has taken place.
    for (size_t i = 0; i < playerRun.size(); ++i)
        playerRun[i]->node->SetPosition({spawn.x - kSpawnSpacing * static_cast<float>(i), spawn.y});
    followCamera->Follow(playerRun.front()->node);
    followCamera->Snap();
    // Logs the start only the first time a level is reached. With 4 stored and level 5 current, it
    // stores 5 and logs once; a replay of level 5 finds them equal and logs nothing.
    if (GameConfig::LastestLevel < GameConfig::CurrentLevel) {
        GameConfig::LastestLevel = GameConfig::CurrentLevel.Get();
        AnalyticsService::LogEvent("Lv_Start" + LevelNumber());
    }
}

void ModeRunController::StartPlayerRun() {
    // Activating the drone runs its OnEnable, so its arming time starts together with the run.
    drone->node->SetActive(true);
    isPlayGame = true;
    for (const Ref<PlayerRun>& runner : playerRun) runner->PlayerStart();
    gamePanel->ShowPlaying();
}

void ModeRunController::OnFrame() {
    if (!isPlayGame) return;
    ReadJump();
    CountPush();
}

void ModeRunController::ReadJump() {
    // checkJump is a latch that lets one jump through at a time; presses made while it is held are
    // dropped, not queued.
    if (!Axes::WasPressed("Jump") || checkJump) return;
    checkJump = true;
    PlayerRun& leader = *playerTop();
    if (leader.CheckHasJump()) {
        listPosXJump.push_back(leader.node->Position().x);
        leader.jump = leader.isSetJump = true;
        // Moves the leader's own index on by one, along with the position just added to the list.
        ++leader.indexPosCheckJump;
        Delay("SetCheckJump", kJumpLatchSeconds, [this] { checkJump = false; });
    } else {
        // The leader does not jump here, though its position may still be recorded. No jump is
        // under way, so the latch opens again at once.
        if (leader.CheckHasJumpIsPush()) listPosXJump.push_back(leader.node->Position().x);
        checkJump = false;
    }
}

void ModeRunController::CheckJumpTrue() {
    if (!checkJump) return;
    checkJump = false;
    // Without this, the timer of the finished jump could open the latch in the middle of the next
    // one.
    Stop("SetCheckJump");
}

void ModeRunController::OnPhysicsStep() {
    if (!isPlayGame) return;
    // Sorts by x, largest first, so x values of 1.0, 3.2 and 2.5 get the indexes 2, 0 and 1. The
    // stable sort keeps runners level with each other from swapping places at every step.
    std::ranges::stable_sort(playerRun, std::greater{},
                             [](const Ref<PlayerRun>& runner) { return runner->node->Position().x; });
    followCamera->Follow(playerRun.front()->node);
    for (size_t i = 0; i < playerRun.size(); ++i) playerRun[i]->SetIndexPos(static_cast<int>(i));
}

void ModeRunController::SetDataPower(int value) {
    numberPowerPlayer += value;
    // Set before the event is posted, so that listeners can read the size of the change as well as
    // the new total.
    lastPowerChange = value;
    PostEvent(this, EventID::UpdatePower);
    // Reaching zero is already fatal: a power of 3 with a change of -3 kills the crowd.
    if (numberPowerPlayer > 0) return;
    for (const Ref<PlayerRun>& runner : playerRun) runner->PlayerDead();
    PlayerDie();
}

// Only the sign of numberPush matters: zero or more adds one stuck runner, a negative value
// removes one. The drone is sent back to its post when the last one is free.
void ModeRunController::SetNumberPlayerPush(int numberPush) {
    if (numberPush >= 0) {
        // The first stuck runner starts the countdown; later ones join it without restarting it.
        // Resetting the count also undoes surplus releases, so after a count of -1 the next stuck
        // runner makes it 1.
        if (numberPlayerPush <= 0) {
            numberPlayerPush = 0;
            timePlayerPush = kFirstDroneCall;
        }
        ++numberPlayerPush;
    } else if (--numberPlayerPush <= 0 && drone->node->IsActive()) {
        drone->PlayerPush(false);
    }
}

// With runners stuck, the drone is called after 0.7 seconds and then once every second, until the
// count falls to zero.
void ModeRunController::CountPush() {
    if (numberPlayerPush <= 0 || timePlayerPush <= 0) return;
    timePlayerPush -= Time::Delta();
    if (timePlayerPush > 0) return;
    timePlayerPush = kLaterDroneCalls;
    if (drone->node->IsActive()) drone->PlayerPush(true);
}

void ModeRunController::CheckPlayerDie(PlayerRun& /*player*/) {
    HideDrone();
    for (const Ref<PlayerRun>& runner : playerRun) runner->PlayerDead();
    PlayerDie();
}

void ModeRunController::PlayerDie() {
    // Several paths can report the same death; the first one clears the flag and the rest stop
    // here, so the failure is logged and the revive started once per attempt.
    if (!isPlayGame) return;
    isPlayGame = false;
    AnalyticsService::LogEvent("Lv_Failed" + LevelNumber());
    Time::SetScale(1);
    ActiveControl(false);
    // The revive page needs both an empty heart count and a checkpoint. With no hearts and no
    // checkpoint, the crowd revives at the spawn point without paying.
    if (GameConfig::Heart <= 0 && checkPoint) {
        Delay("ShowPanelRevive", 1, [this] { ShowRevive(); });
        return;
    }
    gamePanel->ResetControl();
    Start("FreeRevive", FreeRevive());
}

void ModeRunController::ShowRevive() {
    API::Instance()->ShowBanner(MediationManager::BannerPosition::Bottom);
    GameTool::UIManager::Instance()->ShowPage("RevivePage");
}

Routine ModeRunController::FreeRevive() {
    ActiveReviveCheckPointVFX();
    co_await GameSeconds(1.5f);
    // A player without hearts also gets here when there is no checkpoint, so the check keeps the
    // count from going below zero.
    if (GameConfig::Heart > 0) {
        GameConfig::Heart -= 1;
        gamePanel->ShowHeartMinus(true, 1);
    }
    gamePanel->ResetControl();
    PostEvent(this, EventID::UpdateCoin);
    Revive();
}

// Takes no heart. Without a checkpoint there is no flag effect to wait for, so the crowd returns
// at once.
void ModeRunController::ReviveDelayWithAds() {
    gamePanel->ResetControl();
    if (!checkPoint) return Revive();
    GameTool::UIManager::Instance()->ShowPage("GamePage");
    Start("ReviveAfterAd", ReviveAfterAd());
}

Routine ModeRunController::ReviveAfterAd() {
    ActiveReviveCheckPointVFX();
    co_await GameSeconds(1.5f);
    gamePanel->ResetControl();
    Revive();
}

void ModeRunController::ActiveReviveCheckPointVFX() {
    if (!checkPoint) return;
    if (const Ref<CheckPointModeRun> flag = checkPoint->Get<CheckPointModeRun>())
        flag->ActiveReviveParticle();
}

void ModeRunController::Revive() {
    GameTool::UIManager::Instance()->ShowPage("GamePage");
    numberPlayerPush = 0;
    listPosXJump.clear();
    checkJump = false;
    Stop("SetCheckJump");
    // Lifts the power to the minimum and records the difference as the last change: from 1 it is
    // 1, from -3 it is 5. A power of 2 or more is kept.
    if (numberPowerPlayer <= 1) {
        lastPowerChange = kRevivePower - numberPowerPlayer;
        numberPowerPlayer = kRevivePower;
        PostEvent(this, EventID::UpdatePower);
    }
    countPlayerReviveCheckPointPlus = 0;
    // Starts at 1 because the plus side begins at 0; otherwise a runner from each side would stand
    // on the checkpoint itself.
    countPlayerReviveCheckPointReduce = 1;
    for (size_t i = 0; i < playerRun.size(); ++i) PlaceForRevive(*playerRun[i], static_cast<int>(i));
    followCamera->Follow(playerRun.front()->node);
    followCamera->Snap();
    isPlayGame = true;
    // Switching off and on makes the drone's OnEnable run even if it was still active. It returns
    // to its post unarmed for three seconds, longer than the two seconds before the controls come
    // back.
    drone->node->SetActive(false);
    drone->node->SetActive(true);
    Delay("SetActiveControl", 2, [this] { ActiveControl(true); });
}

// At a checkpoint the crowd is spread to both sides. With five runners the split is at index 2:
// runners 0 and 1 get -0.05 and -0.10, runners 2, 3 and 4 get 0, 0.05 and 0.10. The offsets come
// from running counters, so Revive must reset them and place each runner once. The next physics
// step sorts the crowd anew.
void ModeRunController::PlaceForRevive(PlayerRun& runner, int index) {
    Vec2 at = posSpaw->Position() - Vec2{kSpawnSpacing * static_cast<float>(index), 0};
    if (checkPoint) {
        at = checkPoint->Position();
        const bool plusSide = static_cast<float>(index) >= static_cast<float>(playerRun.size() - 1) * 0.5f;
        at.x += plusSide ? kCheckPointSpacing * static_cast<float>(countPlayerReviveCheckPointPlus++)
                         : -kCheckPointSpacing * static_cast<float>(countPlayerReviveCheckPointReduce++);
    }
    runner.node->SetPosition(at);
    runner.PlayerRevive();
}

void ModeRunController::ActiveControl(bool value) { gamePanel->ActiveControl(value); }

void ModeRunController::HideDrone() {
    if (drone->node->IsActive()) drone->HideDrone();
}

void ModeRunController::DisableTriggerDrone(float time) { drone->DisableTrigger(time); }

void ModeRunController::CheckPlayerWin() {
    ++numberPlayerWin;
    // The rescued runners are counted in advance: with five in the list, the third winner
    // completes the level. The pending check keeps later winners from starting the routine again
    // while it runs.
    if (numberPlayerWin + kRescueRunners >= static_cast<int>(playerRun.size()) &&
        !IsPending("CompletedLevel"))
        Start("CompletedLevel", CompletedLevel());
}

Routine ModeRunController::CompletedLevel() {
    co_await GameSeconds(2.5f);
    for (const Ref<PlayerRun>& runner : playerRun) runner->SetAnimDrainDown();
    // The results go into static members of MainMenuManager, which outlive this scene, and so must
    // be written before the home scene is loaded.
    MainMenuManager::collectedWinGold = coinCollectOfLevel;
    co_await GameSeconds(1);
    GameConfig::SetLevelUnLock(GameConfig::CurrentLevel);
    Time::SetScale(1);
    AnalyticsService::LogEvent("Lv_Com" + LevelNumber());
    MainMenuManager::isWin = true;
    SceneMgr::Instance()->LoadSceneHome();
}

// Ends the attempt for good. It clears isPlayGame itself instead of going through PlayerDie, so no
// revive starts from here, and the home scene follows after 1.5 seconds.
void ModeRunController::AllPlayerDieAttackPolice() {
    GameTool::AudioManager::Instance()->StopShot();
    for (const Ref<PlayerRun>& runner : playerRun) runner->PlayerDead();
    if (!isPlayGame) return;
    isPlayGame = false;
    Delay("ShowFalid", 1.5f, [] {
        MainMenuManager::isWin = false;
        SceneMgr::Instance()->LoadSceneHome();
    });
    Time::SetScale(1);
}

void ModeRunController::HidePlayerRecuse() {
    for (const Ref<PlayerRun>& runner : playerRun) {
        if (runner->isRescue()) runner->HidePlayer();
        else runner->SetActivePower(false);
    }
}

// Leaves out the rescued runners, which CheckPlayerWin makes up for with kRescueRunners.
void ModeRunController::EndCutScene() {
    for (const Ref<PlayerRun>& runner : playerRun)
        if (!runner->isRescue()) runner->PlayerWin();
}

// Reuses the first inactive popup and creates one only when all are in use, so a popup goes back
// to the pool simply by being deactivated. The position is set before activation, so it never
// shows at its old place.
Ref<Node> ModeRunController::GetEffBuff(Vec2 position) {
    for (const Ref<Node>& popup : listEffBuffPool) {
        if (popup && !popup->IsActive()) {
            popup->SetPosition(position);
            popup->SetActive(true);
            return popup;
        }
    }
    const Ref<Node> popup = effBuff.Instantiate({.parent = node, .position = position});
    listEffBuffPool.push_back(popup);
    return popup;
}

void ModeRunController::ReplayGame() {
    if (SceneMgr::Instance()->isLoading) return;
    // The callback ignores the ad's result, so the level reloads whether or not an ad was shown.
    API::Instance()->ShowFull({this, [](bool) {
                                   SceneMgr::Instance()->LoadSceneLevel(GameConfig::CurrentLevel);
                                   Time::SetScale(1);
                               }});
}

}  // namespace ember
