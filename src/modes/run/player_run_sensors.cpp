/*
 * Turns trigger contacts into a runner's ground, push and attack states. The ground and push
 * sensors count the solid colliders they touch and report a loss when the count is back at zero.
 * The attack sensor works as a chain: it claims an enemy and dashes, Attack starts the swing, the
 * swing's evetAttack event calls SetEnemyDie, and AfterAttack lets the runner move again.
 */
#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "frame/audio/vibration.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/weapon.h"
#include "frame/pool/pooling_manager.h"
#include "levels/combat/kill_effects.h"
#include "levels/heroes/player_animation_controller.h"
#include "modes/run/player_run.h"
#include "modes/run/run_pieces.h"

namespace ember {
namespace {

// The dash stops this far from the enemy, on the side the runner came from.
constexpr float kDashGap = 0.5f;
constexpr float kDashSeconds = 0.02f;
constexpr float kCorpseSeconds = 3;

}  // namespace

void CheckGroundPlayerRun::Describe(Schema<CheckGroundPlayerRun>& schema) {
    schema.Field("m_WhatIsGround", &CheckGroundPlayerRun::m_WhatIsGround)
        .Link("player", &CheckGroundPlayerRun::player);
}

void CheckGroundPlayerRun::OnTriggerEnter(Collider& other) {
    if (other.trigger || !m_WhatIsGround.Has(other.node->layer)) return;
    ++touching;
    player->SetCheckGround(true);
}

// Must filter exactly as the enter handler does, or the count drifts. Crossing from one ground
// piece to an overlapping one goes 1, 2, 1, so the runner is not reported airborne at the seam.
void CheckGroundPlayerRun::OnTriggerExit(Collider& other) {
    if (other.trigger || !m_WhatIsGround.Has(other.node->layer)) return;
    if (--touching <= 0) {
        touching = 0;
        player->SetCheckGround(false);
    }
}

void TriggerPushPlayerModeRun::Describe(Schema<TriggerPushPlayerModeRun>& schema) {
    schema.Field("m_WhatIsTarget", &TriggerPushPlayerModeRun::m_WhatIsTarget)
        .Link("player", &TriggerPushPlayerModeRun::player);
}

void TriggerPushPlayerModeRun::OnTriggerEnter(Collider& other) {
    if (other.trigger || !m_WhatIsTarget.Has(other.node->layer)) return;
    ++touching;
    player->SetPush(true);
}

void TriggerPushPlayerModeRun::OnTriggerExit(Collider& other) {
    if (other.trigger || !m_WhatIsTarget.Has(other.node->layer)) return;
    // With two blocking colliders the runner stays pushed until both are gone.
    if (--touching <= 0) {
        touching = 0;
        player->SetPush(false);
    }
}

void AttackModeRun::Describe(Schema<AttackModeRun>& schema) {
    schema.Link("playerAnim", &AttackModeRun::playerAnim)
        .Link("player", &AttackModeRun::player)
        .Link("knifeS3", &AttackModeRun::knifeS3);
}

void AttackModeRun::OnEnable() {
    if (knifeS3) knifeS3->SetActive(false);
}

void AttackModeRun::OnTriggerEnter(Collider& other) {
    if (isAttacking || !other.HasTag("Enemy")) return;
    const Ref<EnemyTsunamiMode> enemy = other.node->GetAbove<EnemyTsunamiMode>();
    // An enemy already claimed by a runner is passed over, so two runners do not strike the same
    // one.
    if (!enemy || enemy->hasTarget || enemy->isDead || player->isDead) return;
    enemy->hasTarget = true;
    isAttacking = true;
    player->HoldForStrike();
    const Vec2 at = enemy->node->Position();
    const bool fromLeft = node->Position().x < at.x;
    // For an enemy at x 10 a runner from the left goes to 9.5, one from the right to 10.5, where
    // it is also mirrored to face the enemy.
    targetEnemy = at + Vec2{fromLeft ? -kDashGap : kDashGap, 0};
    if (!fromLeft) player->node->SetLocalScale({-1, 1});
    target = enemy;
    // Moves along x and keeps the runner's own height; the swing begins when the dash is complete.
    Tween::Move(player->node, {targetEnemy.x, player->node->Position().y}, kDashSeconds)
        .OnComplete({this, &AttackModeRun::Attack});
}

void AttackModeRun::Attack() {
    // Added before the animation starts, so the hit event finds its handler; AfterAttack removes
    // it again.
    playerAnim->evetAttack.Add({this, &AttackModeRun::SetEnemyDie});
    const std::string swing = Random().Pick(CharacterState::Attack);
    PlayerRun::PlayAttackSound(swing);
    const Weapon weapon = Weapon::Selected();
    const bool ownAttack = weapon.HasOwnAttack();
    playerAnim->SetAnimation(weapon.CloseAttack(swing), false, 1, ownAttack, [this] { AfterAttack(); });
}

void AttackModeRun::SetEnemyDie() {
    // A second hit event in the same swing finds the target dead and stops here, so the effects
    // appear once.
    if (!target || target->isDead) return;
    if (knifeS3 && Weapon::Selected().IsThrownKnife()) knifeS3->SetActive(true);
    target->Die();
    const Vec2 at = target->node->Position();
    PoolingManager& pool = *PoolingManager::Instance();
    if (const Ref<Node> blood = pool.GetObject(NameItemPool::PhutMau, at + Vec2{0, 0.5f})) {
        if (const Ref<SetInsideMaskEffBlood> mask = blood->Get<SetInsideMaskEffBlood>()) mask->SetEnable();
        effectBlood = blood;
    }
    if (const Ref<Node> ghost = pool.GetObject(NameItemPool::Ghost, at))
        if (const Ref<GhostController> show = ghost->Get<GhostController>()) show->SetWithEnable(false);
    Vibration::Vibrate(Vibration::Success);
    if (const Ref<Node> piece = pool.GetObject(NameItemPool::EffDeath, at + Vec2{0, 0.7f})) {
        // The sideways push runs from -3 to 3.6, with a fixed 6 upwards.
        if (const Ref<EffDeath> death = piece->Get<EffDeath>())
            death->AddForeModeTsunami({Random().Range(-0.5f, 0.6f) * 6, 6}, true);
        pool.DisableObjectWithTime(piece, kCorpseSeconds);
    }
}

// Releases the hold taken when the enemy was claimed. The scale is reset for both sides, as a
// strike from the right had mirrored the runner.
void AttackModeRun::AfterAttack() {
    if (knifeS3) knifeS3->SetActive(false);
    isAttacking = false;
    player->canJump = player->canMove = true;
    player->attacking = false;
    player->node->SetLocalScale({1, 1});
    playerAnim->evetAttack.Remove(this);
}

}  // namespace ember
