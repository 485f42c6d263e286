/*
 * Takes one runner from idling at the start, through running, jumping, death and revive, to the
 * fight with the police and the dance. Each frame OnFrame sets the pace and turns a reached spot
 * of the controller's listPosXJump into a pending jump. SetCheckGround then turns that into a jump
 * in progress when the ground is lost, and SetAnimationWithVelocity closes it on landing. Nothing
 * moves in OnFrame until startPlayer is set, and attacking or a cleared canMove holds the runner
 * still. The longer scenes are routines and animation callbacks that set these same flags.
 */
#include "modes/run/player_run.h"

#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/weapon.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "levels/heroes/player_animation_controller.h"
#include "modes/run/mode_run_controller.h"
#include "modes/run/run_pieces.h"

namespace ember {
namespace {

/// A runner blocked by an obstacle jumps this much short of the spot, where it stands pressed against it.
constexpr float kBlockedJumpSlack = 0.04f;
// A share of normalSpeed: a runner out of its place runs at 1.05 or 0.95 times its pace until
// SetIndexPos clears the flag.
constexpr float kPaceChange = 0.05f;
/// The gap to the leader that each place in the crowd keeps, and the slack around it.
constexpr float kGapPerPlace = 0.25f;
constexpr float kGapSlack = 0.75f;
constexpr float kEffectSeconds = 2;
constexpr int kPoliceOrder = 1003;

}  // namespace

// The layer is looked up by name once, on the first call, and is tested first, so colliders on
// other layers give null without a component lookup.
Ref<PlayerRun> RunnerOf(const Collider& other) {
    static const Layer runners = Layer::Named("Player");
    if (other.node->layer != runners) return nullptr;
    return other.node->Get<PlayerRun>();
}

void PlayerRun::Describe(Schema<PlayerRun>& schema) {
    schema.Include<RunnerMotion>()
        .Link("knifeS3", &PlayerRun::knifeS3)
        .Link("iconPower", &PlayerRun::iconPower);
}

bool PlayerRun::isRescue() const { return playerAnimationControl->isRescue; }
bool PlayerRun::isRed() const { return playerAnimationControl->isBoy; }

void PlayerRun::OnCreate() {
    body = node->Get<Body>();
    col = node->Get<Collider>();
    playerAnimationControl = node->Get<PlayerAnimationController>();
    meshRenderer = node->GetBelow<Skeleton>();
}

void PlayerRun::OnStart() {
    isDead = false;
    canMove = canJump = true;
    body->type = BodyType::Dynamic;
    Play(CharacterState::animFake, true, 1);
    if (iconPower) iconPower->SetActive(false);
    // RunName builds the run animation from this id, so a rescued runner keeps its own skin
    // whatever the player has selected.
    idSkinPlayer = isRescue() ? GameConfig::idSkinHadRescuse.Get() : GameConfig::SelectedSkin.Get();
    Start("StartAnimOut", StartAnimOut());
}

Routine PlayerRun::StartAnimOut() {
    co_await GameSeconds(0.5f);
    Play(CharacterState::Wins2, false, 1, [this] {
        Play(CharacterState::Idle, true, 1);
        Start("ShowIdle2", ShowIdle2());
    });
}

// Alternates two to five seconds of Idle with a short burst of Idle2. The flag startPlayer is
// tested again after each wait, so that an idle animation does not replace the run once the runner
// has started.
Routine PlayerRun::ShowIdle2() {
    while (!startPlayer) {
        co_await GameSeconds(Random().Range(2, 5));
        if (startPlayer) co_return;
        for (numberShowIdle2 = Random().Int(1, 4); numberShowIdle2 > 0 && !startPlayer; --numberShowIdle2) {
            // Set by the animation's end and polled each frame, so that a start in the middle of
            // the animation ends the wait too.
            bool done = false;
            playerAnimationControl->SetAnimationAttackLoop(CharacterState::Idle2, false, 1, false,
                                                           [&done] { done = true; });
            while (!done && !startPlayer) co_await NextFrame();
        }
        if (!startPlayer) Play(CharacterState::Idle, true, 1);
    }
}

void PlayerRun::Play(const std::string& name, bool loop, float speed, std::function<void()> done) {
    playerAnimationControl->SetAnimation(name, loop, speed, false, std::move(done));
}

void PlayerRun::OnFrame() {
    if (!startPlayer) return;
    if (node->IsActiveInScene() && canMove && !attacking) {
        float speed = normalSpeed;
        // Pace correction applies on the ground and unblocked; in the air a runner keeps
        // normalSpeed, so jumps from the same spot have the same forward speed.
        if (m_Grounded && !isPushItem) {
            if (runFast) speed *= 1 + kPaceChange;
            if (runSlow) speed *= 1 - kPaceChange;
        }
        horizontalMove = speed;
        // CheckJump uses up a spot when it succeeds, so it is not asked while an earlier jump is
        // still pending.
        if (!jump) jump = CheckJump();
        TryTakeOff();
    } else {
        horizontalMove = 0;
        jump = false;
    }
    CountDownJumpDown();
}

// Each runner walks the shared list with its own index, so it uses each spot once and in order, at
// most one per call. With a spot at x 12 a free runner jumps on reaching 12, a blocked one from
// 11.96, because the obstacle may keep it from getting further.
bool PlayerRun::CheckJump() {
    const std::vector<float>& spots = ModeRunController::Instance()->listPosXJump;
    if (indexPosCheckJump >= static_cast<int>(spots.size())) return false;
    const float threshold = spots[indexPosCheckJump] - (isPushItem ? kBlockedJumpSlack : 0);
    if (node->Position().x < threshold) return false;
    ++indexPosCheckJump;
    return true;
}

// Losing the ground with a jump pending is the take-off. Without one, as at an edge, the jump
// flags stay as they are and SetAnimationWithVelocity handles the fall.
void PlayerRun::SetCheckGround(bool value) {
    m_Grounded = value;
    if (!value && jump) {
        isJumping = true;
        jump = false;
        isJumpDown = false;
    }
}

void PlayerRun::SetAnimationWithVelocity() {
    if (m_Grounded && !jump) {
        if (isJumping) {
            isJumping = false;
            if (!isJumpDown) {
                // The exchange clears the mark as it reads it, so one marked jump reports to the
                // controller once, on landing.
                if (std::exchange(isSetJump, false)) ModeRunController::Instance()->CheckJumpTrue();
                isJumpDown = true;
                timeJumpDown = playerAnimationControl->jumpDownAnimDuration;
                Play(CharacterState::JumpDown, false, 2);
                PoolingManager::Instance()->GetObject(NameItemPool::JumpDown, node->Position());
            }
        }
        if (onAir) {
            if (handObject) handObject->SetActive(false);
            onAir = false;
            // If the jump branch above has just played its landing, isJumpDown is already true and
            // this one is skipped.
            if (!isJumpDown) {
                isJumpDown = true;
                timeJumpDown = playerAnimationControl->offAirAnimDuration;
                Play(CharacterState::AirOff, false, 3);
                PoolingManager::Instance()->GetObject(NameItemPool::JumpDown, node->Position());
            }
        }
    } else if (std::abs(body->velocity.y) >= 0.5f && !isJumping) {
        // With no jump in progress, a vertical speed of 0.5 or more, up or down, counts as being
        // in the air; 0.3 does not, so small bumps keep the current animation.
        onAir = true;
        Play(CharacterState::AirOn, true, 1);
    }
}

std::string PlayerRun::MovingAnimation() const {
    return pushBox ? std::string(CharacterState::Push) : RunName();
}

std::string PlayerRun::RunName() const { return Weapon::Selected().Run(idSkinPlayer); }

// Repeated values return early, so a second blocking collider does not count the same runner twice
// in the controller.
void PlayerRun::SetPush(bool value) {
    if (value == isPushItem) return;
    isPushItem = value;
    ModeRunController::Instance()->SetNumberPlayerPush(value ? 1 : -1);
}

void PlayerRun::SetIndexPos(int index) {
    if (isDead) return;
    runFast = runSlow = false;
    if (index == 0) {
        if (iconPower) iconPower->SetActive(true);
        return;
    }
    if (iconPower) iconPower->SetActive(false);
    // For place 2 the runner slows down below a gap of 0.5 and speeds up above 1.25. Between the
    // two it keeps the plain pace, which stops it from switching back and forth around one
    // distance.
    const float gap = ModeRunController::Instance()->posXPlayerFirst() - node->Position().x;
    runSlow = gap < kGapPerPlace * index;
    runFast = gap > kGapPerPlace * index + kGapSlack;
}

void PlayerRun::PlayerDead() {
    if (isDead) return;
    Lose(true);
}

void PlayerRun::HidePlayer() {
    if (isDead) return;
    Lose(false);
}

void PlayerRun::Lose(bool withEffects) {
    if (iconPower) iconPower->SetActive(false);
    StopDead();
    if (withEffects) ShowDeath(isRed() ? NameItemPool::DeadFireVFX : NameItemPool::DeadIceVFX);
}

void PlayerRun::PlayerRevive() {
    PoolingManager::ShowVFX(NameItemPool::StarReviveFireVFX, node->Position() + Vec2{0, 0.5f},
                            kEffectSeconds);
    isDead = pushBox = isPushItem = attacking = startPlayer = false;
    jump = isJumping = onAir = isJumpDown = isSetJump = hasTarget = false;
    forceJump = canJump = canMove = true;
    col->SetEnabled(true);
    meshRenderer->SetEnabled(true);
    // Reading starts again at the first spot, so any old spot still in the list and behind the
    // runner would set off a jump.
    indexPosCheckJump = 0;
    Halt();
    body->type = BodyType::Dynamic;
    Play(CharacterState::animFake, true, 1);
    // The flag startPlayer stays false through this second and the animation after it, so OnFrame
    // does not move the runner before both are over.
    Delay("StartAnimOut1", 1, [this] {
        Play(CharacterState::Wins2, false, 1, [this] {
            startPlayer = true;
            body->type = BodyType::Dynamic;
        });
    });
}

void PlayerRun::SetActivePower(bool show) {
    if (startPlayer && !isDead && iconPower) iconPower->SetActive(show);
}

void PlayerRun::TriggerEnterItem(ItemModeTsunami& item) {
    if (!ClaimItem(item)) return;
    // Equal power is enough: 5 against 5 breaks the item, 4 against 5 leaves it standing.
    if (ModeRunController::Instance()->numberPowerPlayer < item.numberPower) return;
    // Holds the runner in place, since OnFrame zeroes horizontalMove while this is set; the end of
    // the swing releases it.
    attacking = true;
    item.DestroyItem();
    const std::string swing = Random().Pick(CharacterState::Attack);
    PlayAttackSound(swing);
    playerAnimationControl->evetAttack.Add({this, &PlayerRun::SetShowItemAttack});
    PlayWeaponAttack(swing, [this] {
        attacking = false;
        if (knifeS3) knifeS3->SetActive(false);
        playerAnimationControl->evetAttack.Remove(this);
    });
}

// Claims an item already in contact once the previous target is gone. It does not strike; that
// happens on entering.
void PlayerRun::TriggerStayItem(ItemModeTsunami& item) {
    if (!hasTarget) ClaimItem(item);
}

void PlayerRun::TriggerExitItem() { hasTarget = false; }

void PlayerRun::SetShowItemAttack() {
    if (knifeS3 && Weapon::Selected().IsThrownKnife()) knifeS3->SetActive(true);
}

void PlayerRun::PlayWeaponAttack(const std::string& name, std::function<void()> done) {
    playerAnimationControl->SetAnimationAttackLoop(Weapon::Selected().Attack(name), false, 1, false,
                                                   std::move(done));
}

void PlayerRun::PlayAttackSound(const std::string& name) { PlaySound(Weapon::Selected().AttackSound(name)); }

// Clearing startPlayer makes OnFrame return early, so the slide alone decides x. Order 1 stops at
// x, another runner 0.25 behind it and one drawing order higher.
void PlayerRun::MoveToPolice(float x, int order) {
    startPlayer = false;
    Halt();
    Play(RunName(), true, 1);
    meshRenderer->order = order == 1 ? kPoliceOrder : kPoliceOrder + 1;
    Start("MoveToPolice", SlideX(order == 1 ? x : x - 0.25f, 1, [this] { PlayAnimAttack(); }));
}

// Counts real time, so a changed time scale does not stretch the slide. The share is capped at 1,
// so the last step lands exactly on x even when a frame overshoots; y is read anew each frame and
// left alone.
Routine PlayerRun::SlideX(float x, float seconds, std::function<void()> done) {
    const float from = node->Position().x;
    for (float passed = 0; passed < seconds;) {
        co_await NextFrame();
        passed += Time::RealDelta();
        node->SetPosition({Lerp(from, x, std::min(passed / seconds, 1.0f)), node->Position().y});
    }
    done();
}

// Starts itself again at the end of each swing until stopAnimAttack is set, then runs to
// posXMoveTarget in 1.2 seconds and idles.
void PlayerRun::PlayAnimAttack() {
    const std::string swing = Random().Pick(CharacterState::Attack);
    if (!isDead) PlayAttackSound(swing);
    playerAnimationControl->evetAttack.Add({this, &PlayerRun::SetShowItemAttack});
    attacking = true;
    PlayWeaponAttack(swing, [this] {
        attacking = false;
        if (knifeS3) knifeS3->SetActive(false);
        playerAnimationControl->evetAttack.Remove(this);
        if (!stopAnimAttack) return PlayAnimAttack();
        Play(RunName(), true, 1);
        Start("MoveToEnemy", SlideX(posXMoveTarget, 1.2f, [this] { Play(CharacterState::Idle, true, 1); }));
    });
}

// Takes effect when the current swing ends, so the attack is not cut off halfway.
void PlayerRun::SetStopAttack(float x) {
    posXMoveTarget = x;
    stopAnimAttack = true;
}

void PlayerRun::PlayerWin() {
    ModeRunController::Instance()->CheckPlayerWin();
    canJump = false;
    // The pace drops to zero at once, while startPlayer and canMove stay on for another 0.4
    // seconds before the dance.
    normalSpeed = 0;
    attacking = false;
    Delay("PlayerStopRun", 0.4f, [this] {
        canMove = startPlayer = false;
        numberPlayAnimDance = 0;
        PlaySound("Laugh");
        Play(CharacterState::Dances[0], true, 1, [this] {
            // The dance loops and this runs at the end of each round, so the second round is the
            // last.
            if (++numberPlayAnimDance == 2) Play(CharacterState::Idle, true, 1);
        });
    });
}

void PlayerRun::SetAnimDrainDown() {
    PlaySound("DrainDown");
    Play(CharacterState::Wins, false, 1);
}

}  // namespace ember
