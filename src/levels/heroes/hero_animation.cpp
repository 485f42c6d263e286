/*
 * Picks the hero's animation from two sources: the run, push or idle that fits his target speed,
 * then the fall or landing that fits his ground state. Flags for jumping, being in the air and
 * landing decide which of them may show, so the order in which they change matters. A separate
 * routine breaks up a long idle with a second idle animation.
 */
#include "engine/physics/body.h"
#include "frame/figures/animation_names.h"
#include "frame/pool/pooling_manager.h"
#include "levels/heroes/hero.h"
#include "levels/heroes/player_animation_controller.h"
#include "mechanisms/doors/doors.h"

namespace ember {
namespace {

/// Below this the run is played at its own speed.
constexpr float kSlowestScaledRun = 0.1f;
constexpr float kStillSpeed = 0.01f;
/// A fall or a rise at this vertical speed shows him in the air.
constexpr float kAirborneSpeed = 0.5f;
constexpr float kJumpDownSpeed = 2;
constexpr float kOffAirSpeed = 3;

}  // namespace

void Hero::SetAnimationWithMove() {
    const float vx = targetVelocity.x;
    // The run keeps its feet on the ground at half the speed at which it is played.
    timeScaleRunAnim = std::abs(vx) >= kSlowestScaledRun ? std::abs(vx * 0.5f) : 1;
    if (isObstaclePush) AnimateBeforeBox(vx);
    else AnimateInTheOpen(vx);
}

void Hero::AnimateBeforeBox(float vx) {
    if (isJumping || onAir) return;
    if (std::abs(vx) < kStillSpeed) {
        // Idle gives way to a landing, a door or the second idle animation. A run in the open
        // checks none of them and replaces a landing at once.
        if (isJumpDown || isDoor || idle2) return;
        Show(handObject, false);
        Play(CharacterState::Idle, true, 1, true);
        RandomAnim();
        idle = true;
    } else if (canMove) {
        Show(handObject, true);
        PlayPush();
    }
}

void Hero::AnimateInTheOpen(float vx) {
    Show(handObject, false);
    if (isJumping || onAir) return;
    // At a target speed of 0.005 a hero with `standsOnlyWhenStill` still runs, at time scale 1,
    // while the other kind idles.
    const bool isStanding = kind.standsOnlyWhenStill ? vx == 0 : std::abs(vx) < kStillSpeed;
    if (isStanding) {
        if (isJumpDown || isDoor || idle2) return;
        Play(CharacterState::Idle, true, 1, true);
        idle = true;
        RandomAnim();
    } else if (!canMove) {
        return;
    } else if (isAboveBox && targetBoxDetech && targetBoxDetech->IsCollisionBox()) {
        PlayPush();
    } else {
        Play(GetCharacterSaterRun(), true, timeScaleRunAnim, true);
        ForgetIdle();
    }
}

void Hero::PlayPush() {
    Play(CharacterState::Push, true, timeScaleRunAnim, true);
    ForgetIdle();
}

void Hero::SetAnimationWithVelocity() {
    if (m_Grounded) {
        Land();
    } else if (std::abs(m_Body2D->velocity.y) >= kAirborneSpeed && !isJumping) {
        ForgetIdle();
        onAir = true;
        Play(CharacterState::AirOn, true, 1, true);
    }
}

// Called on grounded steps, but the exchanges let each landing act once. If both `isJumping` and
// `onAir` were set, the first half starts JumpDown and the second only clears up, because
// `isJumpDown` is set by then.
void Hero::Land() {
    jump = false;
    if (std::exchange(isJumping, false) && !isJumpDown) {
        ForgetIdle();
        isJumpDown = true;
        SetTimeJumpDown(false);
        Play(CharacterState::JumpDown, false, kJumpDownSpeed, true);
        Puff(NameItemPool::JumpDown);
    }
    if (!std::exchange(onAir, false)) return;
    ForgetIdle();
    Show(handObject, false);
    if (isJumpDown) return;
    isJumpDown = true;
    SetTimeJumpDown(true);
    Play(CharacterState::AirOff, false, kOffAirSpeed, true);
    Puff(NameItemPool::JumpDown);
}

void Hero::Puff(NameItemPool key) const {
    if (const Ref<PoolingManager> pool = PoolingManager::Existing()) pool->GetObject(key, Position());
}

// Clears the flags only; callers that must also end a waiting `RandomIdle` call `StopIdleVariety`
// after it.
void Hero::ForgetIdle() { idle = idle2 = randing = false; }

void Hero::StopIdleVariety() {
    if (!std::exchange(corotineIsRunning, false)) return;
    host.Stop("RandomIdle");
}

void Hero::RandomAnim() {
    // Reached on every idle step: `randing` keeps the wait from starting over each time, and
    // `idle2` keeps a new one from starting while the second idle plays.
    if (randing || idle2) return;
    StopIdleVariety();
    randing = true;
    host.Start("RandomIdle", RandomIdle());
}

Routine Hero::RandomIdle() {
    corotineIsRunning = true;
    co_await GameSeconds(DecorRandom().Range(1, 3));
    randing = false;
    if (isWin && !idle) co_return;
    // Set before playing, so that the next physics step does not put the plain idle back; the
    // callback releases it.
    idle2 = true;
    Play(CharacterState::Idle2, false, 1, true, [this] { idle2 = false; });
}

}  // namespace ember
