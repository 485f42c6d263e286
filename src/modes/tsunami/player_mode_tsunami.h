#pragma once

#include "engine/graphics/renderer.h"
#include "modes/run/runner_motion.h"

namespace ember {

class Collider;
class EnemyTsunamiMode;
class ItemModeTsunami;
class PlayerAnimationController;

/// One of the tsunami's two runners. It runs right ever faster, jumps where the leader jumped, breaks what
/// its power reaches, and dies once it has dropped out of the camera's view.
class PlayerModeTsunami final : public RunnerMotion, public VisibilityListener {
public:
    float runSpeed = 40;
    LayerMask m_WhatIsGround;
    /// The camera has seen it since it last came to life.
    bool hasShow = false;

    static void Describe(Schema<PlayerModeTsunami>& schema);

    void PlayerStart();
    void PlayerDead();
    void PlayerRevive();
    void SetRunFast(bool value) { runFast = value; }
    /// An animation of the runner's hero, in the magnet's variant while one runs.
    void Play(const std::string& name, bool loop, float speed, std::function<void()> done = {}) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { hasShow = false; }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnBecameVisible() override { hasShow = true; }
    void OnBecameInvisible() override;

    void Run();
    void DecideJump();
    void NoteStop();
    void CheckGround();
    void Jump();
    std::string MovingAnimation() const override;
    void SetAnimationWithVelocity() override;
    void Land(const std::string& name, float speed, float seconds);
    Routine StartRun();
    void HitItem(ItemModeTsunami& item);
};

/// The reach of a tsunami runner: it pulls the runner to an enemy that comes in and cuts it down.
class AttackModeTsunami final : public Component {
public:
    bool isAttacking = false;
    Ref<PlayerModeTsunami> player;
    Ref<PlayerAnimationController> playerAnim;
    Ref<EnemyTsunamiMode> target;
    Vec2 posTarget;

    static void Describe(Schema<AttackModeTsunami>& schema);

    void AfterAttack();

private:
    void OnTriggerEnter(Collider& other) override;
    void Attack();
    void KillTarget();
};

/// Water, a pit or spikes in the endless map: a runner that touches it dies.
class TriggerDie final : public Component {
public:
    static void Describe(Schema<TriggerDie>&) {}

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
