// The attacks on the foes that either hero may kill: guards, zombies and the gold rows.

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/figures/weapon.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "levels/combat/attack_controller.h"
#include "levels/combat/kill_effects.h"
#include "levels/foes/enemy_gold.h"
#include "levels/foes/enemy_zombie.h"
#include "levels/foes/police_control.h"
#include "levels/heroes/hero_controller.h"
#include "levels/heroes/player_animation_controller.h"

namespace ember {
namespace {

constexpr Vec2 kCardAbove{0, 0.75f};
constexpr Vec2 kBloodAbove{0, 0.5f};
constexpr Vec2 kHeadAbove{0, 0.7f};
constexpr float kBloodSeconds = 0.5f;

}  // namespace

// True means that the tag was recognised, even if no attack began, and Examine then looks no
// further. It relies on Examine having already checked that the hero is free to attack.
bool AttackController::ExamineFoe(Collider& other) {
    if (other.HasTag("EnemyGold")) {
        // A row is slid along rather than dashed to, so it bypasses Engage and does its own
        // freezing and bookkeeping.
        SlideAlongRow(other);
    } else if (other.HasTag("Police")) {
        const Ref<PoliceControl> police = other.node->GetAbove<PoliceControl>();
        if (!police) return true;
        // The guard stops walking before the dash, whose end point is worked out once from where
        // he stands now.
        police->walk = false;
        Engage(other, &AttackController::AttackPolice);
    } else if (other.HasTag("Zombie")) {
        const Ref<EnemyZombie> zombie = other.node->GetAbove<EnemyZombie>();
        if (!zombie) return true;
        zombie->run = false;
        Engage(other, &AttackController::AttackZombie);
    } else {
        return false;
    }
    return true;
}

void AttackController::AttackPolice() {
    target->GetAbove<PoliceControl>()->TurnOffLight();
    WithHero(IsFire(), [](auto& hero) { hero.SetWithChangePlayer(); });
    mTypeAttack = TypeAttack::AttackPolice;
    // Unlike a coloured enemy, a guard leaves enemycount alone and starts no bombs.
    Swing([this] { AfterAttackPolice(IsFire()); });
}

void AttackController::AttackZombie() {
    WithHero(IsFire(), [](auto& hero) { hero.SetWithChangePlayer(); });
    mTypeAttack = TypeAttack::AttackZommbie;
    Swing([this] { AfterAttackPolice(IsFire()); });
}

void AttackController::KillPolice() {
    const Ref<PoliceControl> police = target->GetAbove<PoliceControl>();
    // Stops a repeated blow from dropping a second card or bleeding again.
    if (police->isDead) return;
    police->Die();
    if (police->CarriesCard())
        PoolingManager::Instance()->GetObject(NameItemPool::CardChest, target->Position() + kCardAbove);
    Bleed(true);
}

void AttackController::KillZombie() {
    const Ref<EnemyZombie> zombie = target->GetAbove<EnemyZombie>();
    if (zombie->isDead) return;
    zombie->Die();
    const Vec2 at = target->Position();
    const Ref<PoolingManager> pool = PoolingManager::Instance();
    // Held in a local, not in effectBlood, so a change of blood mode doesn't repaint the purple
    // puff. A zombie also leaves no ghost, which is why Bleed isn't used.
    const Ref<Node> blood = pool->GetVFX(NameItemPool::BloodPurple, at + kBloodAbove);
    Vibration::Vibrate(Vibration::Success);
    if (const Ref<Node> piece = pool->GetObject(NameItemPool::EffDeath, at + kHeadAbove)) {
        // The last two arguments mark the piece as a zombie's and choose its picture by skin.
        const Vec2 throw_{DecorRandom().Range(-0.5f, 0.6f) * 6, 6};
        piece->Get<EffDeath>()->AddFore(throw_, IsFire(), false, true, zombie->skinID);
        piece->SetLocalScale(1);
    }
    if (blood) pool->DisableObjectWithTime(blood, kBloodSeconds);
}

// Needs a non-null foeCollider, which Abandon checks first. A foe with none of the three
// components counts as alive, so his collider is switched back on.
bool AttackController::IsFoeDead() const {
    const Node& foe = *foeCollider->node;
    if (const Ref<EnemyControl> enemy = foe.GetAbove<EnemyControl>()) return enemy->hadDead();
    if (const Ref<PoliceControl> police = foe.GetAbove<PoliceControl>()) return police->isDead;
    if (const Ref<EnemyZombie> zombie = foe.GetAbove<EnemyZombie>()) return zombie->isDead;
    return false;
}

void AttackController::SlideAlongRow(Collider& row) {
    const Ref<EnemyGoldControl> gold = row.node->Get<EnemyGoldControl>();
    // Leaves before StartAttack, or the hero would be frozen with no slide to free him.
    if (!gold) return;
    WithHero(IsFire(), [](auto& hero) { hero.StartAttack(); });
    countEnemy = gold->countEnemy;
    const Vec2 at = rb2Player->node->Position();
    const Vec2 start = gold->startPos->Position();
    const Vec2 end = gold->endPos->Position();
    // The slide goes to the farther end: with ends at 0 and 10 and the hero at 2, the distances
    // are 2 and 8, so he slides to 10.
    const bool toEnd = Distance(at, end) > Distance(at, start);
    endPos = toEnd ? end : start;
    if (IsFire()) FaceRight(toEnd);
    target = row.node;
    WithHero(IsFire(), [](auto& hero) { hero.SetWithChangePlayer(); });
    const bool isFire = IsFire();
    // The time depends on the number of members, not on the distance: five at 0.1 take half a
    // second.
    Tween::Move(rb2Player->node, endPos, speedLuot * static_cast<float>(countEnemy))
        .Eased(Ease::Linear)
        .OnComplete({this, [this, isFire] { AfterAttackEnemyGold(isFire); }});
    mTypeAttack = TypeAttack::AttackGold;
    const Weapon weapon = Weapon::Selected();
    PlaySound(weapon.SlideSound());
    const std::string loop = weapon.Slide("attack_bonus_loop");
    // The opening plays once and hands over to the loop, which runs until AfterAttackEnemyGold
    // replaces it with the ending.
    playerAnim->SetAnimation(weapon.Slide("attack_bonus_start"), false, 1, false,
                             [this, loop] { playerAnim->SetAnimation(loop, true, 1, false); });
    isAttacking = true;
    // Clears the foe of an earlier attack, which Abandon would otherwise switch back on or count
    // again.
    foeCollider = nullptr;
    row.SetEnabled(false);
}

}  // namespace ember
