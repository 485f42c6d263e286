/*
 * Turns input into motion. Each frame `ReadInput` reads the axes, may start a jump, and refreshes
 * what is known of the ground, the landing timer and the box ahead; each physics step `Move` turns
 * the stored `horizontalMove` into velocity, and the animation methods read the result. None of
 * this runs until the entrance animation begun by `StartPlayer` has ended. Flags such as
 * `canMove`, `canJump` and `attacking` are shared with the death, rescue and victory code, which
 * takes control away and gives it back through them.
 */
#include "engine/input/axes.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/weapon.h"
#include "frame/profile/game_config.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "levels/heroes/hero.h"
#include "levels/heroes/player_animation_controller.h"
#include "levels/hud/game_play_canvas_controller.h"
#include "mechanisms/doors/doors.h"

namespace ember {
namespace {

/// The floor is still within the ground test's reach for this long after a take-off.
constexpr double kTakeOffSeconds = 0.1;
/// Half the width of the ground test.
constexpr float kFootReach = 0.1f;
constexpr float kJumpSoundPause = 0.5f;

}  // namespace

void Hero::Describe(Schema<Hero>& schema) {
    schema.Field("maxVelocityWithJet", &Hero::maxVelocityWithJet)
        .Field("m_AirControl", &Hero::m_AirControl)
        .Field("m_JumpForce", &Hero::m_JumpForce)
        .Field("m_MovementSmoothing", &Hero::m_MovementSmoothing)
        .Field("m_WhatIsGround", &Hero::m_WhatIsGround)
        .Field("normalSpeed", &Hero::normalSpeed)
        .Field("pushOffset", &Hero::pushOffset)
        .Field("whatIsObstaclePush", &Hero::whatIsObstaclePush)
        .Link("arrow", &Hero::arrow)
        .Link("handObject", &Hero::handObject)
        .Link("Magnet", &Hero::Magnet)
        .Operation("StartPlayer", &Hero::StartPlayer)
        .Operation("Flip", &Hero::Flip)
        .Operation("CharacterDead", &Hero::CharacterDead);
}

void Hero::Create() {
    m_Body2D = host.node->Get<Body>();
    // Made bare for a scene that has no such hero: there is nothing to move or show.
    if (!m_Body2D) return host.SetEnabled(false);
    targetBoxDetech = host.node->Get<TargetBoxDetech>();
    col = host.node->Get<Collider>();
    playerAnimationControl = host.node->Get<PlayerAnimationController>();
    meshRenderer = host.node->GetBelow<Skeleton>();
    Show(Magnet, false);
}

void Hero::FirstFrame() {
    runSpeed = normalSpeed;
    Play(CharacterState::animFake, true, 1, false);
    Show(arrow, false);
}

void Hero::StartPlayer() {
    PlaySound("DrainUp");
    // The hero is released in the callback, so input, movement and the recording of the start
    // point all wait for the animation to finish.
    Play(CharacterState::Wins2, false, 1, false, [this] {
        SetSortingOrder(false);
        startPlayer = true;
        CheckMagnet();
        forceJump = canJump = canMove = true;
        Show(arrow, IsSteered());
        const Vec2 start = Position();
        LevelManager::Instance()->SetPosStartPoint(kind.isRed, start.x, start.y);
    });
}

void Hero::ReadInput() {
    if (!startPlayer) return;
    if (IsSteered() && host.node->IsActiveInScene() && canMove) {
        runSpeed = normalSpeed;
        horizontalMove = Axes::Value("Horizontal") * runSpeed;
        if (!attacking) {
            if (!jump) {
                // A press that `Jump` cannot use, as in mid-air, leaves `jump` set, and the axis
                // is not read again until `Land` or a loss of control clears it.
                jump = Axes::Value("Jump") >= 1;
                Jump();
            }
            if (horizontalMove != 0) GameManager::Instance()->ResetSmoothTime();
        }
    } else {
        horizontalMove = 0;
        jump = false;
    }
    // Comes after `Jump`, whose fresh `takeOffTime` makes this test clear `m_Grounded`; otherwise
    // `Land` could end the jump on the floor he is just leaving.
    TestGround();
    CheckJumpDown();
    ProbeBox();
}

void Hero::Jump() {
    if (!m_Grounded || !jump || !canJump || !forceJump) return;
    m_Body2D->velocity.y = m_JumpForce;
    jump = false;
    takeOffTime = Time::Now();
    if (audioJump) {
        audioJump = false;
        host.Stop("CheckAudio");
        host.Delay("CheckAudio", kJumpSoundPause, [this] { audioJump = true; });
        PlaySound("JumpIce");
        Puff(NameItemPool::Jump);
    }
    StopRiding();
    if (playerAnimationControl)
        playerAnimationControl->SetAnimationWithLoop(CharacterState::JumpUp, false, 1);
    ForgetIdle();
    StopIdleVariety();
    isJumpDown = false;
    isJumping = true;
}

void Hero::TestGround() {
    const Vec2 at = Position();
    const Ref<Collider> found =
        Physics::FindIn(at - Vec2{kFootReach, 0}, at + Vec2{kFootReach, 0}, m_WhatIsGround);
    m_Grounded = found && Time::Now() - takeOffTime >= kTakeOffSeconds &&
                 std::ranges::find(passingThrough, found) == passingThrough.end();
}

void Hero::CheckJumpDown() {
    if (!isJumpDown) return;
    // With 0.03 s left and frames of 0.02 s, two frames bring the timer to -0.01 and the third
    // drops the flag.
    if (timeJumpDown > 0) timeJumpDown -= Time::Delta();
    else isJumpDown = false;
}

void Hero::SetTimeJumpDown(bool offAir) {
    if (!playerAnimationControl) return;
    timeJumpDown =
        offAir ? playerAnimationControl->offAirAnimDuration : playerAnimationControl->jumpDownAnimDuration;
}

void Hero::ProbeBox() {
    // A single point, as far up as it is ahead: with a `pushOffset` of 0.3 and facing left, it
    // lies at (-0.3, 0.3) from his origin.
    const Vec2 at = Position() + Vec2{m_FacingRight ? pushOffset : -pushOffset, pushOffset};
    const Ref<Collider> found = Physics::FindIn(at, at, whatIsObstaclePush);
    isObstaclePush = found && found->HasTag("box");
}

void Hero::PhysicsStep() {
    if (!startPlayer) return;
    // `Move` goes first because the animation methods read the `targetVelocity` it sets. During an
    // attack or after the win they are skipped, so that run or idle does not replace the attack or
    // the dance.
    if (moveByControl) Move(horizontalMove * Time::PhysicsStep());
    if (attacking || isWin) return;
    SetAnimationWithMove();
    SetAnimationWithVelocity();
}

void Hero::Move(float move) {
    const float dt = Time::PhysicsStep();
    const bool isDriven = move != 0;
    // At steps of 0.02 s the smoothing covers 4% of the way to its full value while he is driven,
    // and 8% of the way to zero when he is not. The cap keeps a long step from overshooting.
    currentMovementSmoothing = Lerp(currentMovementSmoothing, isDriven ? m_MovementSmoothing : 0.0f,
                                    std::min(1.0f, dt * (isDriven ? 2 : 4)));
    if (!canMove || (!m_Grounded && !m_AirControl)) return;
    // `move` already includes the step time: an axis of 1 and a `runSpeed` of 200 at 0.02 s give a
    // target of 4.
    targetVelocity = {move, m_Body2D->velocity.y};
    m_Body2D->velocity =
        SmoothDamp(m_Body2D->velocity, targetVelocity, velocity, currentMovementSmoothing, dt);
    if ((move > 0 && !m_FacingRight) || (move < 0 && m_FacingRight)) Flip();
}

float Hero::GetMoveSpeed() const { return horizontalMove * Time::PhysicsStep(); }

void Hero::Flip() {
    m_FacingRight = !m_FacingRight;
    host.node->SetLocalScale(host.node->LocalScale() * Vec2{-1, 1});
}

void Hero::JumpWithSpring(float jumpForce) {
    // `CollisionEnded` clears the flag when he leaves the spring, so one touch throws him once.
    if (isJumpWithSpring) return;
    ForgetIdle();
    StopIdleVariety();
    isJumpWithSpring = true;
    takeOffTime = Time::Now();
    // Cuts the incoming speed first, so that a hard fall does not swallow the impulse: a force of
    // 1000 at 0.02 s leaves at most 10.
    const float limit = jumpForce * 0.5f * Time::PhysicsStep();
    if (m_Body2D->Speed() > limit) m_Body2D->velocity = m_Body2D->velocity.Normalized() * limit;
    m_Body2D->AddImpulse({0, jumpForce});
}

void Hero::StartAttack() {
    canJump = canMove = false;
    attacking = true;
    moveByControl = false;
    ForgetIdle();
    StopIdleVariety();
}

void Hero::KillDoneNomal() {
    canJump = canMove = forceJump = true;
    attacking = false;
    moveByControl = true;
    ForgetIdle();
    StopIdleVariety();
}

void Hero::StopMove() {
    canJump = canMove = forceJump = false;
    m_Body2D->Halt();
    Play(CharacterState::Idle, true, 1, true);
}

void Hero::ContinueMove() { canJump = canMove = forceJump = true; }

void Hero::SetWithChangePlayer() { m_Body2D->velocity.x = 0; }

void Hero::CheckMagnet() { SetMagnet(*GamePlayCanvasController::useMagnet > 0 && startPlayer); }

void Hero::SetMagnet(bool active) { Show(Magnet, active); }

void Hero::SetSortingOrder(bool toLower) {
    // Remembered so that `SwapChangeOrder` can sort him again without bringing him forward from
    // behind. In front, the steered hero takes 1004 and the other 1003.
    checkToLower = toLower;
    if (toLower) Sort("Door", -5);
    else Sort("Ground", IsSteered() ? 1004 : 1003);
}

void Hero::SwapChangeOrder() {
    if (checkToLower) Sort("Door", -5);
    else Sort({}, IsSteered() ? 1004 : 1003);
}

std::string Hero::GetCharacterSaterRun() const { return Weapon::Selected().Run(GameConfig::SelectedSkin); }

void Hero::Show(const Ref<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void Hero::SetPresent(bool present) {
    if (col) col->SetEnabled(present);
    if (meshRenderer) meshRenderer->SetEnabled(present);
}

void Hero::Sort(std::optional<std::string_view> layer, int order) {
    if (!meshRenderer) return;
    if (layer) meshRenderer->sortingLayer = SortingLayer::Named(*layer);
    meshRenderer->order = order;
}

bool Hero::IsSteered() const { return GameManager::Instance()->fire == kind.isRed; }

Vec2 Hero::Position() const { return host.node->Position(); }

// Without an animation controller nothing plays and `then` is not called.
void Hero::Play(const std::string& name, bool loop, float speed, bool withMagnet,
                std::function<void()> then) {
    if (playerAnimationControl)
        playerAnimationControl->SetAnimation(name, loop, speed, withMagnet, std::move(then));
}

}  // namespace ember
