/*
 * Plays the scenes in which the hero acts by himself: at a door, in the victory dance, after a
 * rescue and on his way into the door. Shared flags hold the stage for him: `isWin` and
 * `attacking` keep `PhysicsStep` from putting run or idle back. Later steps hang on animation
 * callbacks, delays and tweens.
 */
#include "engine/animation/tween.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "frame/audio/audio_manager.h"
#include "frame/figures/animation_names.h"
#include "levels/flow/level_frame.h"
#include "levels/heroes/hero.h"
#include "levels/heroes/player_animation_controller.h"

namespace ember {
namespace {

constexpr float kDoorStillSpeed = 0.01f;
constexpr int kVictoryOrder = 1002;
constexpr float kSecondsToHop = 1;
constexpr float kShrink = 0.1f;
constexpr float kRise = 0.65f;
constexpr float kSecondsIntoTheDoor = 3;

}  // namespace

void Hero::SetDoorAnimation(const std::string& name) {
    if (isJumping || std::abs(targetVelocity.x) >= kDoorStillSpeed) return;
    isDoor = true;
    Play(name, true, 1, false);
}

void Hero::OpenDoorrr() {
    isWin = true;
    canJump = canMove = false;
    m_Body2D->velocity = {};
    Show(arrow, false);
    Play(CharacterState::Idle, true, 1, true);
}

void Hero::SetWinAnimation(int index, int danceAnimIndex) {
    Sort({}, kVictoryOrder);
    attacking = false;
    ForgetIdle();
    StopIdleVariety();
    isWin = true;
    // Only index 2 uses `danceAnimIndex`: (2, 4) asks for dance 4, while (1, 4) asks for dance 1.
    // An index out of range still leaves him in the won state, but without dance or hop.
    const int dance = index == 2 ? danceAnimIndex : index;
    if (index < 0 || index > 2 || dance < 0 || dance >= static_cast<int>(CharacterState::Dances.size()))
        return;
    Play(CharacterState::Dances[dance], true, 1, false,
         [this] { host.Delay("NhayCong", kSecondsToHop, [this] { NhayCong(); }); });
}

void Hero::NhayCong() {
    // `ReadInput` goes on testing the ground after the win, so the flag is current here.
    if (!m_Grounded) return;
    if (kind.shoutsAtExit) PlaySound("DrainDown");
    Play(CharacterState::Wins, false, 1, false);
}

void Hero::KillDoneRescue(Vec2 nutpos) {
    canJump = canMove = false;
    attacking = true;
    m_Body2D->velocity = {};
    const float x = Position().x;
    // Turns him towards `nutpos`: facing right at x 3 with the target at 1 he flips, and at equal
    // x he stays as he is.
    if ((m_FacingRight && nutpos.x < x) || (!m_FacingRight && nutpos.x > x)) Flip();
    Play(CharacterState::Bamnut, false, 1, false, [this] {
        PlaySound("CagePress");
        if (const Ref<Cage> cage = World::Find<Cage>()) cage->PressOpen();
        attacking = false;
        canJump = canMove = forceJump = moveByControl = true;
    });
}

void Hero::WaitToMoveIntoTheDoor(float time) { host.Start("WaitToMoveIntoTheDoor", RiseIntoTheDoor(time)); }

Routine Hero::RiseIntoTheDoor(float time) {
    co_await GameSeconds(time);
    m_Body2D->gravityScale = 0;
    m_Body2D->velocity = {};
    Play(CharacterState::AirOn, true, 1, true);
    const Ref<Node> self = host.node;
    // The sign is kept: a mirrored scale of -1 ends at -0.1, so he goes on facing the same way.
    Tween::Scale(self, self->LocalScale() * kShrink, kSecondsIntoTheDoor);
    Tween::MoveY(self, self->Position().y + kRise, kSecondsIntoTheDoor)
        .OnComplete({&host, [this, self] {
                         if (meshRenderer) meshRenderer->SetEnabled(false);
                         Tween::StopAll(self);
                     }});
}

}  // namespace ember
