/*
 * Moves the runners and settles what they meet. Each frame Run takes its speed from the mode's
 * ratio, decides on a jump, tries it and notes whether the body has stopped; the ground is checked
 * afterwards, for the next frame. Contacts with items report pushing to ModeTsunamiController,
 * which drains the shared power, and a strike suspends Run until its animation ends. Leaving the
 * view and touching a TriggerDie both end in PlayerDead followed by CheckPlayerDie.
 */
#include "modes/tsunami/player_mode_tsunami.h"

#include "engine/animation/tween.h"
#include "engine/input/axes.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/figures/animation_names.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "levels/combat/kill_effects.h"
#include "levels/heroes/player_animation_controller.h"
#include "modes/run/run_pieces.h"
#include "modes/tsunami/mode_tsunami_controller.h"

namespace ember {
namespace {

constexpr float kEntrySeconds = 1;
// Weight of the speed ratio for a runner that is catching up; otherwise it is 1.
constexpr float kFastPerRatio = 1.2f;
/// Half the width of the strip under the origin that finds the ground.
constexpr float kFeet = 0.1f;
constexpr float kPullSeconds = 0.05f;
constexpr float kPullGap = 0.2f;
constexpr float kKillDelay = 0.15f;
constexpr float kBloodSeconds = 0.5f;
constexpr float kCorpseSeconds = 3;

ModeTsunamiController& Mode() { return *ModeTsunamiController::Instance(); }

}  // namespace

void PlayerModeTsunami::Describe(Schema<PlayerModeTsunami>& schema) {
    schema.Include<RunnerMotion>().Field("m_WhatIsGround", &PlayerModeTsunami::m_WhatIsGround);
}

void PlayerModeTsunami::OnCreate() {
    body = node->Get<Body>();
    col = node->Get<Collider>();
    playerAnimationControl = node->Get<PlayerAnimationController>();
    meshRenderer = node->Get<Skeleton>();
}

void PlayerModeTsunami::OnStart() {
    isDead = false;
    canMove = canJump = true;
    runSpeed = normalSpeed;
    Play(CharacterState::animFake, true, 1);
}

void PlayerModeTsunami::Play(const std::string& name, bool loop, float speed, std::function<void()> done) {
    playerAnimationControl->SetAnimation(name, loop, speed, true, std::move(done));
}

void PlayerModeTsunami::PlayerStart() { Start("StartRun", StartRun()); }

// The body turns dynamic after the entry time, but startPlayer waits for the Wins2 animation to
// end. Until then OnFrame returns at once.
Routine PlayerModeTsunami::StartRun() {
    co_await GameSeconds(kEntrySeconds);
    body->type = BodyType::Dynamic;
    playerAnimationControl->SetAnimation(CharacterState::Wins2, false, 1, false,
                                         [this] { startPlayer = true; });
}

void PlayerModeTsunami::OnFrame() {
    if (!startPlayer) return;
    if (node->IsActiveInScene() && canMove && !attacking) {
        Run();
    } else {
        // A jump still wanted is dropped here, so that it is not made late, once the strike is
        // over.
        horizontalMove = 0;
        jump = false;
    }
    // The ground check and the landing countdown go on during a strike too.
    CheckGround();
    CountDownJumpDown();
}

void PlayerModeTsunami::Run() {
    const float ratio = Mode().speedRatio();
    runSpeed = normalSpeed;
    // At ratio 0.5 a runner goes at 1.5 times its normal speed, or 1.6 times when catching up on
    // the ground. At ratio 0 both cases give the normal speed.
    horizontalMove = normalSpeed * (1 + (m_Grounded && runFast ? kFastPerRatio : 1) * ratio);
    DecideJump();
    Jump();
    NoteStop();
}

void PlayerModeTsunami::DecideJump() {
    // A jump not yet made blocks a new one, so the index moves once for each jump.
    if (jump) return;
    // A runner held in place may never reach the next spot, so it answers the button directly and
    // counts that spot as used.
    if (isPushItem) {
        if (!Axes::WasPressed("Jump")) return;
        jump = true;
        ++indexPosCheckJump;
        return;
    }
    const std::vector<float>& spots = Mode().listPosXJump;
    if (indexPosCheckJump >= static_cast<int>(spots.size())) return;
    // With spots 12 and 20 and index 1, the runner waits at x 19, jumps at 20 and moves on to
    // index 2.
    if (node->Position().x < spots[indexPosCheckJump]) return;
    jump = true;
    ++indexPosCheckJump;
}

void PlayerModeTsunami::NoteStop() {
    // The squared speed is compared, so this means slower than 0.00001 in any direction.
    const bool stopped = Dot(body->velocity, body->velocity) < 1e-10f;
    // Only a change is reported. The collision handlers use the same flag, so a runner is not
    // counted twice for one push.
    if (stopped == isPushItem) return;
    isPushItem = stopped;
    Mode().SetNumberPlayerPush(stopped ? 1 : -1);
}

void PlayerModeTsunami::CheckGround() {
    const Vec2 at = node->Position();
    m_Grounded = Physics::FindIn(at - Vec2{kFeet, 0}, at + Vec2{kFeet, 0}, m_WhatIsGround) != nullptr;
}

void PlayerModeTsunami::Jump() {
    // If the take-off fails, jump stays set and is tried again in the next frame.
    if (!TryTakeOff()) return;
    jump = false;
    isJumping = true;
    isJumpDown = false;
}

std::string PlayerModeTsunami::MovingAnimation() const { return CharacterState::Run; }

void PlayerModeTsunami::SetAnimationWithVelocity() {
    // A jump that is wanted stays wanted until it is made: the runner's own frame makes it.
    if (m_Grounded && body->velocity.y <= 0) {
        // The flag is cleared even if the landing is not played. Land sets isJumpDown, so when
        // both flags were set the second block plays no landing of its own.
        if (std::exchange(isJumping, false) && !isJumpDown)
            Land(CharacterState::JumpDown, 2, playerAnimationControl->jumpDownAnimDuration);
        if (std::exchange(onAir, false)) {
            if (handObject) handObject->SetActive(false);
            if (!isJumpDown) Land(CharacterState::AirOff, 3, playerAnimationControl->offAirAnimDuration);
        }
        return;
    }
    // Vertical speeds under 0.5 do not count as being in the air, and a jump does not start the
    // AirOn animation here.
    if (std::abs(body->velocity.y) >= 0.5f && !isJumping && !onAir) {
        onAir = true;
        Play(CharacterState::AirOn, true, 1);
    }
}

void PlayerModeTsunami::Land(const std::string& name, float speed, float seconds) {
    isJumpDown = true;
    timeJumpDown = seconds;
    Play(name, false, speed);
    PoolingManager::Instance()->GetObject(NameItemPool::JumpDown, node->Position());
}

void PlayerModeTsunami::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag("ItemTsunami")) return;
    const Ref<ItemModeTsunami> item = collision.other.node->GetAbove<ItemModeTsunami>();
    if (!item) return;
    if (!isPushItem) {
        isPushItem = true;
        Mode().SetNumberPlayerPush(1);
    }
    // Power 5 breaks an item of 5 but not one of 6; the runner then stays against it and the drain
    // goes on.
    if (ClaimItem(*item) && Mode().valuePower() >= item->numberPower) HitItem(*item);
}

void PlayerModeTsunami::HitItem(ItemModeTsunami& item) {
    attacking = true;
    item.DestroyItem();
    PlaySound("Cut");
    playerAnimationControl->SetAnimationAttackLoop(Random().Pick(CharacterState::Attack), false, 1, false,
                                                   [this] { attacking = false; });
}

void PlayerModeTsunami::OnCollisionStay(const Collision& collision) {
    // Lets a runner without a target claim an item it already touches. This does not strike: the
    // power is compared on entry alone.
    if (hasTarget || !collision.other.HasTag("ItemTsunami")) return;
    const Ref<ItemModeTsunami> item = collision.other.node->GetAbove<ItemModeTsunami>();
    if (item && !item->hasTarget) ClaimItem(*item);
}

void PlayerModeTsunami::OnCollisionExit(const Collision& collision) {
    if (!collision.other.HasTag("ItemTsunami")) return;
    if (isPushItem) {
        isPushItem = false;
        Mode().SetNumberPlayerPush(-1);
    }
    hasTarget = false;
}

void PlayerModeTsunami::OnBecameInvisible() {
    // A runner not yet seen since it was enabled or revived cannot die this way, and one already
    // dead is not counted again.
    if (!hasShow || isDead) return;
    PlayerDead();
    Mode().CheckPlayerDie(*this);
}

void PlayerModeTsunami::PlayerDead() {
    if (isDead) return;
    StopDead();
    hasShow = false;
    ShowDeath(NameItemPool::DeadFireVFX);
}

void PlayerModeTsunami::PlayerRevive() {
    isDead = hasShow = false;
    forceJump = canJump = true;
    col->SetEnabled(true);
    meshRenderer->SetEnabled(true);
    // Matches the jump list that the mode's Revive has just emptied.
    indexPosCheckJump = 0;
    Halt();
    // Stays static until StartRun, begun again below, makes it dynamic.
    body->type = BodyType::Static;
    startPlayer = false;
    canMove = true;
    Play(CharacterState::animFake, true, 1);
    PlayerStart();
}

void AttackModeTsunami::Describe(Schema<AttackModeTsunami>& schema) {
    schema.Link("player", &AttackModeTsunami::player).Link("playerAnim", &AttackModeTsunami::playerAnim);
}

// One strike at a time. The enemy is marked so that the other runner's reach leaves it alone; then
// come the pull, the animation with the kill 0.15 s in, and the release when the animation ends.
void AttackModeTsunami::OnTriggerEnter(Collider& other) {
    if (isAttacking || !other.HasTag("Enemy") || player->isDead) return;
    const Ref<EnemyTsunamiMode> enemy = other.node->GetAbove<EnemyTsunamiMode>();
    if (!enemy || enemy->hasTarget) return;
    enemy->hasTarget = true;
    isAttacking = true;
    player->HoldForStrike();
    const Vec2 at = enemy->node->Position();
    // The runner stops just left of the enemy: at 9.8 for one at x 10.
    posTarget = at - Vec2{kPullGap, 0};
    target = enemy;
    Tween::Move(player->node, posTarget, kPullSeconds).OnComplete({this, &AttackModeTsunami::Attack});
}

void AttackModeTsunami::Attack() {
    Delay("KillTarget", kKillDelay, [this] { KillTarget(); });
    PlaySound("Cut");
    playerAnim->SetAnimationAttackLoop(Random().Pick(CharacterState::Attack), false, 1, false,
                                       [this] { AfterAttack(); });
}

void AttackModeTsunami::KillTarget() {
    // The enemy may have died during the delay.
    if (!target || target->isDead) return;
    target->Die();
    const Vec2 at = target->node->Position();
    if (GameConfig::ModeBlood)
        PoolingManager::ShowVFX(NameItemPool::PhutMau, at + Vec2{0, 0.5f}, kBloodSeconds);
    PoolingManager& pool = *PoolingManager::Instance();
    if (const Ref<Node> corpse = pool.GetObject(NameItemPool::EffDeath, at + Vec2{0, 0.7f})) {
        // The corpse gets 6 upward and between -3 and 3.6 sideways.
        if (const Ref<EffDeath> death = corpse->Get<EffDeath>())
            death->AddForeModeTsunami({Random().Range(-0.5f, 0.6f) * 6, 6}, true);
        pool.DisableObjectWithTime(corpse, kCorpseSeconds);
    }
}

void AttackModeTsunami::AfterAttack() {
    isAttacking = false;
    // OnFrame needs both canMove set and attacking cleared before it runs again.
    player->canJump = player->canMove = true;
    player->attacking = false;
}

void TriggerDie::OnTriggerEnter(Collider& other) {
    static const Layer runners = Layer::Named("Player");
    if (other.node->layer != runners) return;
    const Ref<PlayerModeTsunami> runner = other.node->GetAbove<PlayerModeTsunami>();
    // A runner that touches a second deadly collider is not counted twice.
    if (!runner || runner->isDead) return;
    runner->PlayerDead();
    ModeTsunamiController::Instance()->CheckPlayerDie(*runner);
}

}  // namespace ember
