/*
 * Moves a runner and picks its pose in the physics step. Move turns horizontalMove into
 * targetVelocity and eases the body towards it; SetAnimationWithMove then reads the same
 * targetVelocity, so Move has to run first. The flags canMove, canJump, forceJump and attacking
 * gate pace and jumps, and HoldForStrike and StopDead close those gates. Subclasses supply the
 * animations through virtual methods.
 */
#include "modes/run/runner_motion.h"

#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/figures/animation_names.h"
#include "frame/pool/pooling_manager.h"
#include "levels/heroes/player_animation_controller.h"
#include "modes/run/run_pieces.h"

namespace ember {
namespace {

constexpr float kJumpSoundPause = 0.5f;
constexpr float kDeathSeconds = 2;

}  // namespace

void RunnerMotion::Describe(Schema<RunnerMotion>& schema) {
    schema.Field("normalSpeed", &RunnerMotion::normalSpeed)
        .Field("m_JumpForce", &RunnerMotion::m_JumpForce)
        .Field("m_MovementSmoothing", &RunnerMotion::m_MovementSmoothing)
        .Link("handObject", &RunnerMotion::handObject);
}

bool RunnerMotion::CheckHasJump() {
    if (jump || !canJump || !forceJump || isPushItem) return false;
    // HoldForStrike clears canJump, so this is reached when canJump was given back during a
    // strike; the jump then ends the strike.
    if (attacking) {
        attacking = false;
        canJump = canMove = true;
    }
    return true;
}

void RunnerMotion::OnPhysicsStep() {
    if (!startPlayer || attacking) return;
    Move(horizontalMove * Time::PhysicsStep());
    SetAnimationWithMove();
    SetAnimationWithVelocity();
}

void RunnerMotion::Move(float move) {
    const float step = Time::PhysicsStep();
    // With a step of 0.02 s and the default 0.05, the first moving step takes the smoothing from 0
    // to 0.002. Without a pace it falls back at twice that rate, for a quick stop.
    currentMovementSmoothing = move != 0 ? Lerp(currentMovementSmoothing, m_MovementSmoothing, step * 2)
                                         : Lerp(currentMovementSmoothing, 0.0f, step * 4);
    if (!canMove) return;
    // The body's own y is kept so that gravity and jumps are left alone. The member velocity is
    // SmoothDamp's memory between steps, not the body's speed.
    targetVelocity = {move, body->velocity.y};
    body->velocity = SmoothDamp(body->velocity, targetVelocity, velocity, currentMovementSmoothing, step);
}

bool RunnerMotion::TryTakeOff() {
    if (!m_Grounded || !jump || !canJump || !forceJump) return false;
    body->velocity.y = m_JumpForce;
    // Sound and pooled effect come at most once in half a second: after a jump at 0 s, one at 0.3
    // s lacks both but still lifts the runner.
    if (audioJump) {
        audioJump = false;
        Stop("CheckAudio");
        Delay("CheckAudio", kJumpSoundPause, [this] { audioJump = true; });
        PlaySound("JumpIce");
        PoolingManager::Instance()->GetObject(NameItemPool::Jump, node->Position());
    }
    if (node->IsRiding()) node->SetParent(node->Parent());
    playerAnimationControl->SetAnimationWithLoop(CharacterState::JumpUp, false, 1);
    return true;
}

void RunnerMotion::CountDownJumpDown() {
    if (!isJumpDown) return;
    timeJumpDown -= Time::Delta();
    if (timeJumpDown <= 0) isJumpDown = false;
}

void RunnerMotion::SetAnimationWithMove() {
    const float vx = targetVelocity.x;
    // A target of 5 plays the animation at speed 2.5; below 0.1 it plays at 1 rather than almost
    // freezing.
    timeScaleRunAnim = std::abs(vx) >= 0.1f ? std::abs(vx) * 0.5f : 1;
    const bool airborne = isJumping || onAir;
    if (isPushItem) {
        if (airborne) return;
        if (std::abs(vx) >= 0.01f) {
            if (!canMove) return;
            if (handObject) handObject->SetActive(true);
            Play(CharacterState::Push, true, timeScaleRunAnim);
        } else if (!isJumpDown) {
            if (handObject) handObject->SetActive(false);
            Play(CharacterState::Idle, true, 1);
        }
        return;
    }
    if (handObject) handObject->SetActive(false);
    if (airborne) return;
    if (vx != 0) {
        if (canMove) Play(MovingAnimation(), true, timeScaleRunAnim);
    } else if (!isJumpDown) {
        // Idle waits for the landing pose to run out, while running cuts it short.
        Play(CharacterState::Idle, true, 1);
    }
}

void RunnerMotion::HoldForStrike() {
    canJump = canMove = false;
    isJumpDown = true;
    onAir = false;
    attacking = true;
}

void RunnerMotion::Halt() {
    body->velocity = {};
    body->angularVelocity = 0;
    // Without this the next SmoothDamp would carry on with the old rate of change.
    velocity = {};
}

bool RunnerMotion::ClaimItem(ItemModeTsunami& item) {
    // Set even when another runner holds the claim: both then point at the block, but the first
    // alone gets true.
    itemTarget = &item;
    if (item.hasTarget) return false;
    item.hasTarget = hasTarget = true;
    return true;
}

void RunnerMotion::StopDead() {
    forceJump = canJump = canMove = false;
    isDead = true;
    col->SetEnabled(false);
    meshRenderer->SetEnabled(false);
    Halt();
    // With the collider off, a dynamic body would fall through the ground; a static one stays.
    body->type = BodyType::Static;
}

void RunnerMotion::ShowDeath(NameItemPool burst) {
    PoolingManager::ShowVFX(burst, node->Position() + Vec2{0, 0.5f}, kDeathSeconds);
    Vibration::Vibrate(Vibration::Failure);
    PlaySound("Die");
}

}  // namespace ember
