#pragma once

#include "engine/script.h"
#include "levels/enemies/enemy_control.h"

namespace ember {

class Body;
class BoxCollider;
class PlayerAnimationController;

/// What the running attack is aimed at.
enum class TypeAttack { AttackNormal, AttackPolice, AttackGold, AttackZommbie };

/// A hero's attack: the dash to an enemy of his colour, the blow, and what follows the kill. It sits on the
/// hero's attack trigger, which has a kinematic body of its own; the hero's animation driver calls
/// `OnAttack`.
class AttackController final : public Component {
public:
    /// The colour that this hero kills, which also says whose trigger it is.
    TypeEnemy typeEnemyAttack = TypeEnemy::Fire;
    Ref<BoxCollider> collTriggerEnemy;
    Ref<PlayerAnimationController> playerAnim;
    Ref<Body> rb2Player;
    /// The thrown knife of weapon 3, which the rig draws.
    Ref<Node> knifeS3;
    bool isAttacking = false;
    TypeAttack mTypeAttack = TypeAttack::AttackNormal;
    /// Where the dash ends, and in a rescue level the walk to the button.
    Vec2 dich;
    /// The foe's collider.
    Ref<Node> target;
    /// The last blood puff of a kill.
    Ref<Node> effectBlood;
    /// What the running attack switched off.
    Ref<Collider> foeCollider;
    /// A hero who died during his attack gets his controls back when he returns.
    bool isReleaseDue = false;
    /// The members of the gold row being slid along, and where the slide ends.
    int countEnemy = 1;
    Vec2 endPos;
    /// Seconds of the slide for each member of the row.
    float speedLuot = 0.1f;

    static void Describe(Schema<AttackController>& schema);

    /// At the blow of the attack animation.
    void OnAttack();
    void AfterAttack(bool isFire);
    void AfterAttackPolice(bool isFire);
    void AfterAttackEnemyGold(bool isFire);

private:
    void OnEnable() override;
    void OnStart() override { FitTrigger(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { Examine(other); }
    void OnTriggerStay(Collider& other) override { Examine(other); }

    bool IsFire() const { return typeEnemyAttack == TypeEnemy::Fire; }
    bool IsHeroDead() const;
    bool HeroMayAttack() const;
    void FitTrigger();
    void Examine(Collider& other);
    /// A guard, a zombie or a gold row, which either hero may attack; false for anything else.
    bool ExamineFoe(Collider& other);
    /// Freezes the hero and dashes him to `foe`, whose collider is switched off, for `attack`.
    void Engage(Collider& foe, void (AttackController::*attack)());
    void DashTo(Node& foe, void (AttackController::*attack)());
    void FaceRight(bool right);
    void AttackEnemy();
    void AttackPolice();
    void AttackZombie();
    /// The tutorial's step, a random blow with its sound, and then `onComplete`.
    void Swing(std::function<void()> onComplete);
    void SlideAlongRow(Collider& row);
    void SlowOnSecondKill();
    void KillEnemy();
    void KillPolice();
    void KillZombie();
    /// The blood, the ghost and the flying head of a kill.
    void Bleed(bool isPolice);
    void ColourBloodPuff();
    /// In a rescue level the kill counts once the hero stands at the enemy's button.
    void WalkToButton(EnemyControl& enemy, bool isFire);
    void FinishAttack();
    /// With the other colour still to be killed.
    void StartBombs();
    /// The hero has died before his attack could end.
    void Abandon();
    bool IsFoeDead() const;
    void ReleaseAfterRevive();
};

}  // namespace ember
