/*
 * Runs a hero's attack from the first contact to his release. A contact that passes the checks
 * switches off the foe's collider, freezes the hero and dashes him over; the dash's end starts the
 * swing, whose blow calls OnAttack to kill, and whose end settles the kill and frees the hero.
 * isAttacking spans all of this and keeps a second attack from starting, while mTypeAttack tells
 * the blow whom to kill. If the hero dies midway, the per-frame check gives the attack up, and his
 * release waits for the revive event.
 */
#include "levels/combat/attack_controller.h"

#include "engine/animation/tween.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/body.h"
#include "engine/physics/shapes.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/weapon.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "levels/bombs/boom_active_manager.h"
#include "levels/camera/camera_controller.h"
#include "levels/combat/kill_effects.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "levels/heroes/hero_controller.h"
#include "levels/heroes/player_animation_controller.h"
#include "levels/hud/game_play_canvas_controller.h"

namespace ember {
namespace {

constexpr float kTriggerHeight = 2.8f;
constexpr float kDashSeconds = 0.02f;
constexpr float kWalkToButtonSeconds = 0.1f;
/// How far from the button the hero stands to press it.
constexpr float kButtonGap = 0.5f;
constexpr float kSlowMotion = 0.05f;

void HideQuestPointer() { Window_QuestPointer::Instance()->Hide(); }

void FlyKillAvatar(bool isFire, Vec2 from) {
    const Ref<GamePlayCanvasController> hud = GamePlayCanvasController::Instance();
    if (isFire) hud->SetPosFakeAvatarRed(from);
    else hud->SetPosFakeAvatarBlue(from);
}

// The flag has to be set before CheckWin is called, as AfterAttack and Abandon both do.
void SetKillFlag(bool isFire) {
    const Ref<GameManager> game = GameManager::Instance();
    (isFire ? game->redWin : game->blueWin) = true;
}

void ReleaseHero(bool isFire) {
    WithHero(isFire, [](auto& hero) { hero.KillDoneNomal(); });
}

}  // namespace

void AttackController::Describe(Schema<AttackController>& schema) {
    schema.Field("typeEnemyAttack", &AttackController::typeEnemyAttack)
        .Link("collTriggerEnemy", &AttackController::collTriggerEnemy)
        .Link("playerAnim", &AttackController::playerAnim)
        .Link("rb2Player", &AttackController::rb2Player)
        .Link("knifeS3", &AttackController::knifeS3)
        .Operation("OnAttack", &AttackController::OnAttack);
}

void AttackController::OnEnable() {
    // The knife shows only from the blow to the end of the attack, so it starts hidden.
    if (knifeS3) knifeS3->SetActive(false);
    ListenWhileEnabled(this, EventID::ChangeBloodMode, &AttackController::ColourBloodPuff);
    ListenWhileEnabled(this, EventID::UpdateShopSkin, &AttackController::FitTrigger);
    ListenWhileEnabled(this, EventID::RevivePlayer, &AttackController::ReleaseAfterRevive);
}

void AttackController::FitTrigger() {
    // Only the width follows the weapon's reach, so a change of skin has to fit the trigger again.
    collTriggerEnemy->SetSize({Weapon::Selected().Reach(), kTriggerHeight});
}

bool AttackController::IsHeroDead() const {
    return WithHero(IsFire(), [](const auto& hero) { return hero.isDead; });
}

// A hero in the air is refused, but since staying in the trigger also leads to Examine, he attacks
// once he has landed beside the foe.
bool AttackController::HeroMayAttack() const {
    return !IsHeroDead() && WithHero(IsFire(), [](const auto& hero) { return hero.m_Grounded; });
}

void AttackController::Examine(Collider& other) {
    // ExamineFoe starts an attack itself, so it must come after the checks on the hero; when it
    // returns true the contact is dealt with.
    if (isAttacking || !HeroMayAttack() || ExamineFoe(other) || !other.HasTag("Enemy")) return;
    const Ref<EnemyControl> enemy = other.node->GetAbove<EnemyControl>();
    if (!enemy || enemy->type != typeEnemyAttack) return;
    enemy->StopMove();
    Engage(other, &AttackController::AttackEnemy);
}

void AttackController::Engage(Collider& foe, void (AttackController::*attack)()) {
    isAttacking = true;
    // Kept so that Abandon can switch the collider back on if the hero dies before the blow.
    foeCollider = &foe;
    foe.SetEnabled(false);
    WithHero(IsFire(), [](auto& hero) { hero.StartAttack(); });
    DashTo(*foe.node, attack);
}

void AttackController::DashTo(Node& foe, void (AttackController::*attack)()) {
    const Vec2 hero = rb2Player->node->Position();
    const Vec2 foeAt = foe.Position();
    const float dirPlayer = Weapon::Selected().DashGap();
    const bool fromLeft = hero.x < foeAt.x;
    // With a gap of 1, a hero at x 0 stops at 4 before a foe at 5. From 4.5 he is already close
    // enough, so he keeps his x and takes only the foe's y.
    dich = std::abs(foeAt.x - hero.x) > dirPlayer
               ? Vec2{foeAt.x + (fromLeft ? -dirPlayer : dirPlayer), foeAt.y}
               : Vec2{hero.x, foeAt.y};
    FaceRight(fromLeft);
    Tween::Move(rb2Player->node, dich, kDashSeconds)
        .OnComplete({this, [this, attack, foeNode = Ref<Node>(&foe)] {
                         // Until the dash lands, target may still be the previous foe. The attack
                         // functions read it, so it is set just before they run.
                         target = foeNode;
                         (this->*attack)();
                     }});
}

void AttackController::FaceRight(bool right) {
    WithHero(IsFire(), [right](auto& hero) {
        // Flip is called only on a mismatch, so asking twice for the same side turns him once.
        if (hero.m_FacingRight != right) hero.Flip();
    });
}

void AttackController::AttackEnemy() {
    // The count rises as the swing starts, not at the death, so SlowOnSecondKill and StartBombs
    // already see this enemy included.
    if (++GameManager::Instance()->enemycount == 2) HideQuestPointer();
    WithHero(IsFire(), [](auto& hero) { hero.SetWithChangePlayer(); });
    mTypeAttack = TypeAttack::AttackNormal;
    Delay(0.2f, [this] { SlowOnSecondKill(); });
    Swing([this] {
        AfterAttack(IsFire());
        StartBombs();
    });
}

void AttackController::Swing(std::function<void()> onComplete) {
    if (GameConfig::CurrentLevel == 1) TutorialManager::Instance()->HideTutorial();
    const Weapon weapon = Weapon::Selected();
    // One random name picks both the sound and the animation, which keeps them matched.
    const std::string swing = Utils::GetRandom(CharacterState::Attack);
    PlaySound(weapon.AttackSound(swing));
    playerAnim->SetAnimation(weapon.Attack(swing), false, 1, weapon.HasOwnAttack(), std::move(onComplete));
}

void AttackController::SlowOnSecondKill() {
    const Ref<GameManager> game = GameManager::Instance();
    // The slowdown needs the second swing, the setting switched on, and this hero's colour to
    // equal the game's fire flag.
    if (IsFire() == game->fire && GameConfig::useSlowOnAttack && game->enemycount == 2)
        TimeManager::Instance()->DoSlomotion(kSlowMotion);
}

void AttackController::OnAttack() {
    // An attack animation played for any other reason kills nothing.
    if (!isAttacking) return;
    if (Weapon::Selected().IsThrownKnife()) {
        // A gold slide has no blow to deliver, so the thrown knife stays hidden.
        if (mTypeAttack == TypeAttack::AttackGold) return;
        if (knifeS3) knifeS3->SetActive(true);
    }
    switch (mTypeAttack) {
        case TypeAttack::AttackNormal: KillEnemy(); break;
        case TypeAttack::AttackPolice: KillPolice(); break;
        case TypeAttack::AttackZommbie: KillZombie(); break;
        case TypeAttack::AttackGold: break;
    }
}

void AttackController::KillEnemy() {
    const Ref<EnemyControl> enemy = target->GetAbove<EnemyControl>();
    // A second blow event in the same animation stops here, with no second death or blood.
    if (enemy->hadDead()) return;
    enemy->Die();
    Bleed(false);
}

void AttackController::Bleed(bool isPolice) {
    const Vec2 at = target->Position();
    const Ref<PoolingManager> pool = PoolingManager::Instance();
    // Stored in the field before colouring because ColourBloodPuff reads it there. The pool may
    // give nothing, hence the null checks on each effect.
    effectBlood = pool->GetVFX(NameItemPool::PhutMau, at + Vec2{0, 0.5f});
    if (const Ref<SetInsideMaskEffBlood> blood =
            effectBlood ? effectBlood->Get<SetInsideMaskEffBlood>() : nullptr)
        blood->SetEnable();
    if (const Ref<Node> ghost = pool->GetObject(NameItemPool::Ghost, at)) {
        ghost->SetLocalScale(1);
        ghost->Get<GhostController>()->SetWithEnable(false);
    }
    ColourBloodPuff();
    Vibration::Vibrate(Vibration::Success);
    if (const Ref<Node> piece = pool->GetObject(NameItemPool::EffDeath, at + Vec2{0, 0.7f})) {
        // The sideways speed falls between -3 and 3.6, and the upward speed is 6 each time.
        const Vec2 throw_{DecorRandom().Range(-0.5f, 0.6f) * 6, 6};
        piece->Get<EffDeath>()->AddFore(throw_, IsFire(), isPolice, false, 1);
        piece->SetLocalScale(1);
    }
    if (effectBlood) pool->DisableObjectWithTime(effectBlood, 0.5f);
}

// Also runs when the blood mode changes, which can happen before the first kill, while effectBlood
// is still null.
void AttackController::ColourBloodPuff() {
    if (effectBlood) PaintBlood(effectBlood->GetAllBelow<ParticleEmitter>());
}

void AttackController::AfterAttack(bool isFire) {
    isAttacking = false;
    if (knifeS3) knifeS3->SetActive(false);
    const Ref<EnemyControl> enemy = target->GetAbove<EnemyControl>();
    // In a rescue level the kill flag, the avatar and the hero's release all wait for the walk to
    // the button, and CheckWin is not called here.
    if (LevelProgressNotes::Instance()->IsLevelRescue()) {
        WalkToButton(*enemy, isFire);
    } else {
        ReleaseHero(isFire);
        SetKillFlag(isFire);
        FlyKillAvatar(isFire, target->Position());
        GameManager::Instance()->CheckWin(0);
    }
    FinishAttack();
}

void AttackController::WalkToButton(EnemyControl& enemy, bool isFire) {
    const Vec2 button = enemy.nutbam->node->Position();
    const bool fromLeft = rb2Player->node->Position().x < button.x;
    // For a button at x 5, a hero coming from the left stops at 4.5 and one from the right at 5.5.
    dich = {button.x + (fromLeft ? -kButtonGap : kButtonGap), button.y};
    FaceRight(fromLeft);
    // The enemy is captured as a Ref and the button's position by value, because this runs after
    // the function has returned.
    const auto press = [this, isFire, button, pressed = Ref<EnemyControl>(&enemy)] {
        SetKillFlag(isFire);
        WithHero(isFire, [button](auto& hero) { hero.KillDoneRescue(button); });
        FlyKillAvatar(isFire, target->Position());
        pressed->PressOpen();
    };
    Tween::Move(rb2Player->node, dich, kWalkToButtonSeconds).OnComplete({this, press});
}

void AttackController::FinishAttack() {
    // A scale of 1 also restores the default physics step, which the time manager's own climb
    // leaves alone.
    if (GameConfig::useSlowOnAttack) TimeManager::Instance()->DoSlomotion(1);
    Delay(1, [] {
        if (GameConfig::CurrentLevel == 1) TutorialManager::Instance()->CheckShowTutorial();
    });
}

void AttackController::StartBombs() {
    if (!GameConfig::useModeBoom || !LevelProgressNotes::Instance()->IsLevelBoom2()) return;
    BoomActiveManager::Instance()->StartCoundown();
    // The countdown call above follows both kills, but the pointer is only wanted after the first,
    // when one enemy is left.
    if (GameManager::Instance()->enemycount != 1) return HideQuestPointer();
    // When the attacker of the fire enemy gets here, red is done, so the pointer goes to
    // enemyWater.
    const bool redRemains = !IsFire();
    const Ref<EnemyManager> enemies = EnemyManager::Instance();
    const Ref<EnemyControl> remaining = redRemains ? enemies->enemyRed : enemies->enemyWater;
    if (remaining) Window_QuestPointer::Instance()->Show(remaining->playerSkeleton->node, redRemains);
}

// Ends attacks on zombies as well as guards. It sets no kill flag and checks no win, so these foes
// don't count towards the level.
void AttackController::AfterAttackPolice(bool isFire) {
    isAttacking = false;
    if (knifeS3) knifeS3->SetActive(false);
    ReleaseHero(isFire);
    FinishAttack();
}

void AttackController::AfterAttackEnemyGold(bool isFire) {
    const std::string end = Weapon::Selected().Slide("attack_bonus_end");
    // isAttacking stays set until the closing animation ends, so no new attack cuts into it.
    playerAnim->SetAnimation(end, false, 1, false, [this, isFire] {
        isAttacking = false;
        ReleaseHero(isFire);
    });
}

void AttackController::OnFrame() {
    // Abandon clears isAttacking, so this fires once for an attack.
    if (isAttacking && IsHeroDead()) Abandon();
}

// Left alone, the enemy would stay out of reach, or his death uncounted, and the hero frozen.
void AttackController::Abandon() {
    isAttacking = false;
    // A dead hero isn't released here; ReleaseAfterRevive does it once he is back.
    isReleaseDue = true;
    if (knifeS3) knifeS3->SetActive(false);
    // A gold slide leaves this null: there is no single foe to restore or count.
    if (!foeCollider) return;
    // A foe who outlived the hero becomes attackable again.
    if (!IsFoeDead()) return foeCollider->SetEnabled(true);
    const Ref<EnemyControl> enemy = foeCollider->node->GetAbove<EnemyControl>();
    // The blow landed but AfterAttack did not run, so the kill is counted here. Rescue levels are
    // left out because there it counts only at the button.
    if (enemy && !LevelProgressNotes::Instance()->IsLevelRescue()) {
        SetKillFlag(IsFire());
        GameManager::Instance()->CheckWin(0);
    }
}

void AttackController::ReleaseAfterRevive() {
    // The event may be for the other hero, so the release stays due while this one is still dead.
    if (!isReleaseDue || IsHeroDead()) return;
    isReleaseDue = false;
    ReleaseHero(IsFire());
}

}  // namespace ember
