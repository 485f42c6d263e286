/*
 * Runs the tsunami's rules around the two runners. A press of Jump becomes an x position in
 * listPosXJump, which the runners read back to jump at the same spot. Play time feeds speedRatio,
 * which raises the running speed and shortens the wait between losses of power while a runner
 * pushes. Power used up, or both runners dead, leads to PlayerDie, which files the time and opens
 * the revive page. Revive empties the jump list and resets the map, but keeps play time and power.
 */
#include "modes/tsunami/mode_tsunami_controller.h"

#include "engine/graphics/label.h"
#include "engine/input/axes.h"
#include "engine/kits/follow_camera.h"
#include "engine/scene/scenes.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "modes/tsunami/maps_manager.h"
#include "modes/tsunami/player_mode_tsunami.h"
#include "modes/tsunami/tsunami_pages.h"
#include "modes/tsunami/tsunami_ranks.h"

namespace ember {
namespace {

/// Seconds of play for each step of the speed ratio.
constexpr float kSecondsPerRatio = 240;
// For this long after a leader's jump, further presses are not recorded.
constexpr float kJumpLatchSeconds = 0.2f;
constexpr float kFirstDrain = 1;
constexpr float kFirstDrainPerRatio = 0.2f;
constexpr float kLaterDrain = 0.7f;
// Later waits are shorter and shrink with the ratio: 0.7 s at ratio 0, 0.55 s at ratio 1.
constexpr float kLaterDrainPerRatio = 0.15f;
/// A runner further behind than this catches up.
constexpr float kCatchUpGap = 1;
constexpr float kRevivePageDelay = 1.5f;

}  // namespace

void ModeTsunamiController::Describe(Schema<ModeTsunamiController>& schema) {
    schema.Field("numberPowerPlayer", &ModeTsunamiController::numberPowerPlayer)
        .Field("timeDelayChangeSpeed", &ModeTsunamiController::timeDelayChangeSpeed)
        .Link("playerTsunamis", &ModeTsunamiController::playerTsunamis)
        .Link("txt_NumberPower", &ModeTsunamiController::txt_NumberPower)
        .Link("animPlusPower", &ModeTsunamiController::animPlusPower)
        .Link("followCamera", &ModeTsunamiController::followCamera)
        .Operation("StartPlayerRun", &ModeTsunamiController::StartPlayerRun)
        .Operation("Revive", &ModeTsunamiController::Revive)
        .Operation("ReplayGame", &ModeTsunamiController::ReplayGame)
        .Operation("Delay", static_cast<void (ModeTsunamiController::*)()>(&ModeTsunamiController::Delay));
}

float ModeTsunamiController::speedRatio() const {
    // With a delay of 5, 125 seconds of play give (125 - 5) / 240 = 0.5; up to 5 seconds the
    // result is held at 0.
    return std::max(0.0f, timePlayGame - timeDelayChangeSpeed) / kSecondsPerRatio;
}

void ModeTsunamiController::OnCreate() {
    // The flag belongs to the whole class, so an instance that fails the check must not touch it.
    if (!CheckInstance()) return;
    isPlayGame = false;
}

void ModeTsunamiController::OnStart() {
    GameTool::AudioManager::Instance()->PlayMusic("Null");
    isPlayGame = false;
    // There must be a spawn point for each runner: at() throws if the list is shorter.
    const std::vector<Ref<Node>>& spawns = MapsManager::Instance()->posSpaw;
    for (size_t i = 0; i < playerTsunamis.size(); ++i)
        playerTsunamis[i]->node->SetPosition(spawns.at(i)->Position());
    for (const Ref<PlayerModeTsunami>& runner : playerTsunamis) followCamera->AddTarget(runner->node);
    followCamera->Snap();
    // The label catches up with the power when the animation ends, not when the power changes.
    animPlusPower->compledAnim.Add({this, [this] { ShowPower(); }});
    ShowPower();
}

void ModeTsunamiController::ShowPower() { txt_NumberPower->text = fmt::format("{:02}", numberPowerPlayer); }

void ModeTsunamiController::StartPlayerRun() {
    isPlayGame = true;
    for (const Ref<PlayerModeTsunami>& runner : playerTsunamis) runner->PlayerStart();
}

void ModeTsunamiController::OnFrame() {
    if (!isPlayGame) return;
    ReadJump();
    timePlayGame += Time::Delta();
    CountPush();
}

PlayerModeTsunami& ModeTsunamiController::Leader() const {
    const Ref<PlayerModeTsunami>& first = playerTsunamis[0];
    const Ref<PlayerModeTsunami>& second = playerTsunamis[1];
    // On equal x the first runner leads.
    return second->node->Position().x > first->node->Position().x ? *second : *first;
}

void ModeTsunamiController::ReadJump() {
    if (!Axes::WasPressed("Jump") || checkJump) return;
    checkJump = true;
    PlayerModeTsunami& leader = Leader();
    player = leader.node->Get<PlayerModeTsunami>();
    if (leader.CheckHasJump()) {
        listPosXJump.push_back(leader.node->Position().x);
        // The leader jumps on this press, so its index steps past the spot just stored; otherwise
        // DecideJump would make it jump there a second time.
        leader.jump = true;
        ++leader.indexPosCheckJump;
        Delay("SetCheckJump", kJumpLatchSeconds, [this] { checkJump = false; });
        return;
    }
    // Just the spot is stored here. A runner with isPushItem set reads the press itself in
    // DecideJump, and steps its own index there.
    if (leader.CheckHasJumpIsPush()) listPosXJump.push_back(leader.node->Position().x);
    checkJump = false;
}

void ModeTsunamiController::CountPush() {
    // One countdown serves both runners, so two pushing cost no more than one. At ratio 0 the
    // first point goes after 1 s, the next ones after 0.7 s each.
    if (numberPlayerPush <= 0 || timePlayerPush <= 0) return;
    timePlayerPush -= Time::Delta();
    if (timePlayerPush > 0) return;
    timePlayerPush = kLaterDrain - kLaterDrainPerRatio * speedRatio();
    ReducingPower();
}

void ModeTsunamiController::OnPhysicsStep() {
    if (!isPlayGame) return;
    dis2Player = playerTsunamis[0]->node->Position().x - playerTsunamis[1]->node->Position().x;
    // A distance of -1.5 means the first runner trails by 1.5 and runs fast; within 1 either way
    // neither does.
    playerTsunamis[0]->SetRunFast(dis2Player < -kCatchUpGap);
    playerTsunamis[1]->SetRunFast(dis2Player > kCatchUpGap);
}

void ModeTsunamiController::SetDataPower(int value) {
    // A change that comes during the animation first shows the total before it. From 5, a +1 and
    // then a quick +2 show 6 at once, and 8 when the animation ends.
    if (animPlusPower->hasShowAim) ShowPower();
    numberPowerPlayer += value;
    if (GameConfig::TotalHighPower < numberPowerPlayer) GameConfig::TotalHighPower = numberPowerPlayer;
    animPlusPower->PlayAnimShow(value);
}

void ModeTsunamiController::ReducingPower() {
    SetDataPower(-1);
    if (numberPowerPlayer <= 0) PlayerDie();
}

void ModeTsunamiController::SetNumberPlayerPush(int numberPush) {
    // Just the sign counts: a negative value takes one pusher off, any other adds one.
    if (numberPush < 0) {
        --numberPlayerPush;
        return;
    }
    // The first pusher starts the countdown afresh; a second joins the one already running.
    if (numberPlayerPush <= 0) {
        numberPlayerPush = 0;
        timePlayerPush = kFirstDrain - kFirstDrainPerRatio * speedRatio();
    }
    ++numberPlayerPush;
}

void ModeTsunamiController::CheckPlayerDie(PlayerModeTsunami& dead) {
    if (++numberPlayerDie >= static_cast<int>(playerTsunamis.size())) return PlayerDie();
    followCamera->RemoveTarget(dead.node);
    // The first death costs half the power, rounded down: 5 loses 2 and keeps 3, while 1 loses
    // nothing.
    if (const int half = numberPowerPlayer / 2; half >= 1) SetDataPower(-half);
}

void ModeTsunamiController::PlayerDie() {
    // Both the drain and the last death lead here. The first to arrive clears the flag, so a run's
    // time is filed once.
    if (!isPlayGame) return;
    isPlayGame = false;
    Time::SetScale(1);
    GameConfig::RankTsunami = TsunamiRanks::Add(GameConfig::RankTsunami, timePlayGame);
    Delay("ShowRevivePanel", kRevivePageDelay,
          [] { GameTool::UIManager::Instance()->ShowPage("RevivePage"); });
}

void ModeTsunamiController::Revive() {
    GameTool::UIManager::Instance()->ShowPage("GamePage");
    numberPlayerDie = 0;
    // Emptied together with the reset of each runner's index in PlayerRevive; an index from the
    // old list would skip the new spots.
    listPosXJump.clear();
    // The last runner to die is still among the targets, so the list is emptied before both are
    // added again.
    followCamera->targets.clear();
    MapsManager::Instance()->ResetMap();
    const std::vector<Ref<Node>>& spawns = MapsManager::Instance()->posSpaw;
    for (size_t i = 0; i < playerTsunamis.size(); ++i) {
        PlayerModeTsunami& runner = *playerTsunamis[i];
        followCamera->AddTarget(runner.node);
        runner.node->SetPosition(spawns.at(i)->Position());
        runner.PlayerRevive();
    }
    followCamera->Snap();
    isPlayGame = true;
}

void ModeTsunamiController::ReplayGame() { Scenes::Load("Tsunami"); }

void ModeTsunamiController::Delay() {
    if (const Ref<CameraWindow> window = followCamera->node->Get<CameraWindow>()) window->SetEnabled(true);
}

}  // namespace ember
