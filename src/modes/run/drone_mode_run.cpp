/*
 * Runs the two threats of a run: the drone behind the crowd and the boss at its end. The drone's
 * OnEnable resets its state and starts the entry animation, after which OnFrame handles arming,
 * the chase and the faces. ModeRunController decides when it chases, withdraws or hides, and it
 * reports a touched runner back there. The boss side starts with the first living runner to enter
 * its trigger, lets the fight play out, then compares the crowd's power with powerPolice. From
 * there it either hands the defeat to ModeRunController or plays the boss's death and leads into
 * the cutscene.
 */
#include "modes/run/drone_mode_run.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/label.h"
#include "engine/kits/follow_camera.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/vibration.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "levels/combat/kill_effects.h"
#include "modes/run/mode_run_controller.h"
#include "modes/run/player_run.h"

namespace ember {
namespace {

constexpr float kArmingSeconds = 3;
constexpr float kWithdrawSpeed = 2.5f;
constexpr float kPoliceReach = 0.69f;
constexpr float kLineUpSpacing = 0.35f;

}  // namespace

void DroneModeRun::Describe(Schema<DroneModeRun>& schema) {
    schema.Field("anim_Spawn", &DroneModeRun::anim_Spawn)
        .Field("anim_Idle", &DroneModeRun::anim_Idle)
        .Field("anim_Fade", &DroneModeRun::anim_Fade)
        .Field("anim_Fake", &DroneModeRun::anim_Fake)
        .Field("valueShow", &DroneModeRun::valueShow)
        .Field("speed", &DroneModeRun::speed)
        .Link("skeleton", &DroneModeRun::skeleton)
        .Link("txtShow", &DroneModeRun::txtShow)
        .Link("lightParticle", &DroneModeRun::lightParticle)
        .Link("audioLazer", &DroneModeRun::audioLazer)
        .Link("audioDrone", &DroneModeRun::audioDrone);
}

// Runs on every activation, so switching the node off and on, as ModeRunController::Revive does,
// gives a fresh drone that stays harmless for three seconds.
void DroneModeRun::OnEnable() {
    checkMoveTarget = false;
    _timeDelaySetTrigger = kArmingSeconds;
    _timeDelayChangeTxt = 0;
    enabledCheckTrigger = false;
    lightParticle->SetActive(false);
    txtShow->node->SetActive(false);
    // posStart holds nothing useful until OnStart has read it, so an enable before that leaves the
    // node where the scene put it.
    if (hasStarted) node->SetLocalPosition(posStart);
    SetAudio(true);
    Start("Entry", Entry());
}

void DroneModeRun::OnStart() {
    if (hasStarted) return;
    hasStarted = true;
    posStart = node->LocalPosition();
}

// The rig may not be ready when the node is enabled, so this polls frame by frame. The animations
// then chain through their completion callbacks: fake, spawn, idle.
Routine DroneModeRun::Entry() {
    while (!skeleton->HasRig()) co_await NextFrame();
    skeleton->Play(anim_Fake, {.onComplete = {this, [this] {
                                                  skeleton->Play(
                                                      anim_Spawn,
                                                      {.onComplete = {this, [this] {
                                                                          skeleton->Loop(anim_Idle);
                                                                          // Showing the text also starts the faces and their
                                                                          // flashes, because OnFrame stops short while this
                                                                          // node is inactive.
                                                                          txtShow->node->SetActive(true);
                                                                      }}});
                                              }}});
}

void DroneModeRun::OnFrame() {
    // The trigger is armed once, on the frame in which the countdown crosses zero; after that this
    // block is skipped.
    if (_timeDelaySetTrigger > 0) {
        _timeDelaySetTrigger -= Time::Delta();
        if (_timeDelaySetTrigger <= 0) enabledCheckTrigger = true;
    }
    if (checkMoveTarget) {
        // ModeRunController keeps the crowd sorted front first, so index 3 is the fourth runner
        // from the front, or the last one in a smaller crowd: with two runners, index 1. Only x is
        // chased; the drone keeps its height.
        const auto& crowd = ModeRunController::Instance()->listPlayerRun();
        const Vec2 at = node->Position();
        posTarget = {crowd[std::min<size_t>(3, crowd.size() - 1)]->node->Position().x, at.y};
        node->SetPosition(MoveTowards(at, posTarget, speed * Time::Delta()));
    }
    if (!txtShow->node->IsActive()) return;
    // Exactly zero is the value OnEnable sets, so this branch picks the first face, without a
    // laser flash. Later timeouts go through ChangeFace, which refills the timer in the same
    // frame.
    if (_timeDelayChangeTxt == 0) {
        txtShow->text = Random().Pick(valueShow);
        _timeDelayChangeTxt = Random().Range(2, 5);
    } else {
        _timeDelayChangeTxt -= Time::Delta();
        if (_timeDelayChangeTxt <= 0) ChangeFace();
    }
}

void DroneModeRun::ChangeFace() {
    txtShow->text = Random().Pick(valueShow);
    _timeDelayChangeTxt = Random().Range(2, 5);
    // An unarmed drone changes its face but shows no laser. The light is only a display:
    // OnTriggerEnter looks at enabledCheckTrigger, so an armed drone kills with the light off as
    // well.
    if (enabledCheckTrigger) FlashLaser();
}

void DroneModeRun::FlashLaser() {
    // Drops the hide timer of an earlier flash, which would otherwise cut this one short.
    Stop("DelayHideLazer");
    lightParticle->SetActive(true);
    Delay("DelayHideLazer", Random().Range(1, 3), [this] { lightParticle->SetActive(false); });
}

// One touch ends the attempt for the whole crowd, since CheckPlayerDie kills all the runners and
// not just this one.
void DroneModeRun::OnTriggerEnter(Collider& other) {
    if (!enabledCheckTrigger) return;
    const Ref<PlayerRun> runner = RunnerOf(other);
    if (!runner) return;
    FlashLaser();
    runner->PlayerDead();
    ModeRunController::Instance()->CheckPlayerDie(*runner);
}

// With push set, OnFrame does the moving; without it, a tween brings the drone back to its post.
// Stopping the tweens first keeps a withdrawal still under way from pulling against a new chase.
void DroneModeRun::PlayerPush(bool push) {
    checkMoveTarget = push;
    Tween::StopAll(node);
    if (push) return;
    Tween::LocalMove(node, posStart, PerSecond(kWithdrawSpeed)).Eased(Ease::Linear);
}

// The chase, face, light and sound stop at once, but the node stays active until the fade
// animation completes, so IsActive still returns true in the meantime.
void DroneModeRun::HideDrone() {
    checkMoveTarget = false;
    txtShow->node->SetActive(false);
    Stop("DelayHideLazer");
    lightParticle->SetActive(false);
    SetAudio(false);
    skeleton->Play(anim_Fade, {.onComplete = {this, [this] {
                                                  skeleton->Loop(anim_Fake);
                                                  node->SetActive(false);
                                              }}});
}

// Reuses the arming countdown of OnFrame, so the trigger comes back by itself after the given
// seconds. The time must be above zero, because OnFrame arms only when it counts a positive value
// down.
void DroneModeRun::DisableTrigger(float time) {
    _timeDelaySetTrigger = time;
    enabledCheckTrigger = false;
    lightParticle->SetActive(false);
}

void DroneModeRun::SetAudio(bool on) {
    if (ActiveAudio == on) return;
    ActiveAudio = on;
    for (const Ref<AudioSource>& sound : {audioDrone, audioLazer})
        if (sound) sound->SetEnabled(on);
}

void FinishRunController::Describe(Schema<FinishRunController>& schema) {
    schema.Field("powerPolice", &FinishRunController::powerPolice)
        .Field("value", &FinishRunController::value)
        .Link("objPolice", &FinishRunController::objPolice)
        .Link("panelPower", &FinishRunController::panelPower)
        .Link("txtPowerPolice", &FinishRunController::txtPowerPolice)
        .Link("skeleton", &FinishRunController::skeleton)
        .Link("audioPolice", &FinishRunController::audioPolice)
        .Link("effBloodPolice", &FinishRunController::effBloodPolice)
        .Link("posMoveEnd", &FinishRunController::posMoveEnd)
        .Link("cutScene", &FinishRunController::cutScene)
        .Operation("SetCamera", &FinishRunController::SetCamera);
}

void FinishRunController::OnCreate() { CheckInstance(); }

void FinishRunController::OnEnable() {
    txtPowerPolice->text = std::to_string(powerPolice);
    Start("WaitForRig", WaitForRig());
}

Routine FinishRunController::WaitForRig() {
    while (!skeleton->HasRig()) co_await NextFrame();
    SetAnimationPolice("idle_weapon", true, 1);
}

// Asking for the animation already playing does nothing: it is not restarted, and the new done
// callback is dropped. Clear currentNameAnim first to force a replay.
void FinishRunController::SetAnimationPolice(const std::string& name, bool loop, float timeScale,
                                             const std::function<void()>& done) {
    if (currentNameAnim == name) return;
    currentNameAnim = name;
    skeleton->Play(name, {.loop = loop, .speed = timeScale, .onComplete = {this, [done] {
                                                                               if (done) done();
                                                                           }}});
}

void FinishRunController::OnTriggerEnter(Collider& other) {
    const Ref<PlayerRun> runner = RunnerOf(other);
    if (!runner || runner->isDead) return;
    // Counts living runners in order of arrival, and MoveToPolice receives that number along with
    // the stopping point. With the boss at x 20, that point is 19.31.
    ++numberPlayerTriggerWin;
    runner->MoveToPolice(posXPolice() - kPoliceReach, numberPlayerTriggerWin);
    ModeRunController::Instance()->HideDrone();
    // Only the first arrival starts the duel, one second later, so those behind it cannot start a
    // second one.
    if (numberPlayerTriggerWin == 1) Delay(1, [this] { Start("PlayerAttackPolice", PlayerAttackPolice()); });
}

void FinishRunController::SetAnimAttackPolice() {
    SetAnimationPolice("attack", true, 1, [this] {
        // The flag is set only when the crowd loses. It is read when the attack animation
        // completes, so the boss finishes his swing before he idles and, half a second later,
        // dances.
        if (!stopAttackPolice) return;
        SetAnimationPolice("idle_weapon", true, 1);
        Delay("SetAnimDance", 0.5f, [this] {
            if (audioPolice) audioPolice->SetActive(true);
            SetAnimationPolice("dance", true, 1);
        });
    });
}

Routine FinishRunController::PlayerAttackPolice() {
    SetAnimAttackPolice();
    co_await GameSeconds(3);
    ModeRunController& run = *ModeRunController::Instance();
    // Power is read after the three seconds of fighting, so a change during them still counts. A
    // tie goes to the crowd: 5 against 5 kills the boss.
    if (run.numberPowerPlayer < powerPolice) {
        run.AllPlayerDieAttackPolice();
        stopAttackPolice = true;
        co_return;
    }
    PoliceDie();
    const float endX = posMoveEnd->Position().x;
    const auto& crowd = run.listPlayerRun();
    // The crowd is ordered front first, so the leader gets the end point itself and the others
    // queue behind it: for an end at x 10, the targets are 10, 9.65, 9.30 and so on.
    for (size_t i = 0; i < crowd.size(); ++i)
        crowd[i]->SetStopAttack(endX - kLineUpSpacing * static_cast<float>(i));
    Delay("ShowCutScene", 2, [this] { cutScene->SetActive(true); });
}

void FinishRunController::PoliceDie() {
    panelPower->SetActive(false);
    effBloodPolice->SetActive(true);
    // Forgets the current name so that the check in SetAnimationPolice cannot swallow the death
    // animation.
    currentNameAnim.clear();
    SetAnimationPolice(std::string("die") + (GameConfig::ModeBlood ? "_blood_green" : "_blood"), false, 1);
    const Vec2 at = objPolice->Position();
    // Each pooled effect may be missing, and so may the component on it; the death goes on without
    // it.
    if (const Ref<Node> blood =
            PoolingManager::Instance()->GetObject(NameItemPool::PhutMau, at + Vec2{0, 0.7f})) {
        if (const Ref<SetInsideMaskEffBlood> mask = blood->Get<SetInsideMaskEffBlood>()) mask->SetEnable();
        PoolingManager::Instance()->DisableObjectWithTime(blood, 0.5f);
    }
    if (const Ref<Node> ghost = PoolingManager::Instance()->GetObject(NameItemPool::Ghost, at)) {
        ghost->SetLocalScale(ghost->LocalScale() * 1.3f);
        if (const Ref<GhostController> show = ghost->Get<GhostController>()) show->SetWithEnable(false);
    }
    Vibration::Vibrate(Vibration::Success);
    if (const Ref<Node> piece =
            PoolingManager::Instance()->GetObject(NameItemPool::EffDeath, at + Vec2{0, 1})) {
        piece->SetLocalScale(piece->LocalScale() * 1.3f);
        // The sideways part falls between -3 and 3.6, so the piece may fly to either side, while
        // the upward part is always 6.
        if (const Ref<EffDeath> death = piece->Get<EffDeath>())
            death->AddFore({Random().Range(-0.5f, 0.6f) * 6, 6}, false, true, false, 1);
    }
}

void FinishRunController::SetCamera() {
    const Ref<FollowCamera> camera = ModeRunController::Instance()->followCamera;
    // Without a follow camera or its window this stays null, and OnFrame then leaves the slide
    // alone.
    cameraWindow = camera ? camera->node->Get<CameraWindow>() : nullptr;
    SetXCamWindow = true;
}

void FinishRunController::OnFrame() {
    if (!SetXCamWindow || !cameraWindow) return;
    // Moves at value units per second: at 0.8, a window 1.6 off centre takes two seconds.
    // MoveTowards stops on the target without overshooting, which is why the exact comparison with
    // zero below can end the slide.
    cameraWindow->center.x = MoveTowards(cameraWindow->center.x, 0.0f, value * Time::Delta());
    if (cameraWindow->center.x == 0) SetXCamWindow = false;
}

}  // namespace ember
