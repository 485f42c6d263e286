#pragma once

#include "modes/run/runner_motion.h"

namespace ember {

class Collider;
class EnemyTsunamiMode;
class ItemModeTsunami;
class PlayerAnimationController;

/// One runner of a crowd. It runs right by itself, jumps where the leader jumped, stops at what blocks it,
/// breaks an obstacle that the crowd's power has reached, cuts down the enemies in its reach, and at the
/// finish runs at the police and dances.
class PlayerRun : public RunnerMotion {
public:
    bool isSetJump = false;
    bool runSlow = false;
    Ref<Node> knifeS3;
    bool pushBox = false;
    int idSkinPlayer = 0;
    int numberShowIdle2 = 0;
    int numberPlayAnimDance = 0;
    Ref<Node> iconPower;
    bool stopAnimAttack = false;
    float posXMoveTarget = 0;

    static void Describe(Schema<PlayerRun>& schema);

    bool isRescue() const;
    bool isRed() const;
    bool isGrounded() const { return m_Grounded; }

    void PlayerStart() { startPlayer = true; }
    void Play(const std::string& name, bool loop, float speed, std::function<void()> done = {}) override;
    void SetIndexPos(int index);
    void PlayerDead();
    void HidePlayer();
    void PlayerRevive();
    void SetActivePower(bool show);
    void PlayerWin();
    void SetAnimDrainDown();
    void SetCheckGround(bool value);
    void SetPush(bool value);
    void TriggerEnterItem(ItemModeTsunami& item);
    void TriggerStayItem(ItemModeTsunami& item);
    void TriggerExitItem();
    void MoveToPolice(float x, int order);
    void SetStopAttack(float x);
    /// The weapon's attack, once; `done` when it ends.
    void PlayWeaponAttack(const std::string& name, std::function<void()> done);
    /// The sound of a swing of that name with the weapon worn.
    static void PlayAttackSound(const std::string& name);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    std::string MovingAnimation() const override;
    void SetAnimationWithVelocity() override;
    bool CheckJump();
    std::string RunName() const;
    Routine StartAnimOut();
    Routine ShowIdle2();
    void Lose(bool withEffects);
    void SetShowItemAttack();
    void PlayAnimAttack();
    Routine SlideX(float x, float seconds, std::function<void()> done);
};

/// The feet of a runner: whether it stands on something.
class CheckGroundPlayerRun final : public Component {
public:
    Ref<PlayerRun> player;
    LayerMask m_WhatIsGround;

    static void Describe(Schema<CheckGroundPlayerRun>& schema);

private:
    void OnEnable() override { touching = 0; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int touching = 0;
};

/// The front of a runner: whether something stands in its way.
class TriggerPushPlayerModeRun final : public Component {
public:
    Ref<PlayerRun> player;
    LayerMask m_WhatIsTarget;

    static void Describe(Schema<TriggerPushPlayerModeRun>& schema);

private:
    void OnEnable() override { touching = 0; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int touching = 0;
};

/// The reach of a runner's weapon: it dashes at an enemy that comes in and cuts it down.
class AttackModeRun final : public Component {
public:
    bool isAttacking = false;
    Ref<PlayerAnimationController> playerAnim;
    Ref<PlayerRun> player;
    Ref<EnemyTsunamiMode> target;
    Vec2 targetEnemy;
    Ref<Node> knifeS3;
    Ref<Node> effectBlood;

    static void Describe(Schema<AttackModeRun>& schema);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void Attack();
    void SetEnemyDie();
    void AfterAttack();
};

/// The runner of a crowd that the collider belongs to, if it is one on the runners' layer.
Ref<PlayerRun> RunnerOf(const Collider& other);

}  // namespace ember
