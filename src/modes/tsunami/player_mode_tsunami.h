#pragma once

#include "engine/graphics/renderer.h"
#include "engine/script.h"

namespace ember {

class Body;
class Collider;
class EnemyTsunamiMode;
class ItemModeTsunami;
class PlayerAnimationController;
class Skeleton;

/// One of the tsunami's two runners. It runs right ever faster, jumps where the leader jumped, breaks what
/// its power reaches, and dies once it has dropped out of the camera's view.
class PlayerModeTsunami final : public Component, public VisibilityListener {
public:
    Ref<PlayerAnimationController> playerAnimationControl;
    float m_MovementSmoothing = 0.05f;
    float currentMovementSmoothing = 0;
    /// Units a second, times 50: the step time makes a velocity of it.
    float normalSpeed = 250;
    float runSpeed = 40;
    bool canMove = true;
    bool canJump = true;
    bool forceJump = true;
    Vec2 velocity;
    float m_JumpForce = 400;
    bool jump = false;
    bool isJumping = false;
    bool onAir = false;
    bool isJumpDown = false;
    float timeJumpDown = 0;
    int indexPosCheckJump = 0;
    bool attacking = false;
    bool isDead = false;
    LayerMask m_WhatIsGround;
    bool m_Grounded = false;
    Ref<Node> handObject;
    bool startPlayer = false;
    float horizontalMove = 0;
    Vec2 targetVelocity;
    float timeScaleRunAnim = 0;
    bool runFast = false;
    bool audioJump = true;
    Ref<ItemModeTsunami> itemTarget;
    bool hasTarget = false;
    bool isPushItem = false;
    /// The camera has seen it since it last came to life.
    bool hasShow = false;

    static void Describe(Schema<PlayerModeTsunami>& schema);

    void PlayerStart();
    void PlayerDead();
    void PlayerRevive();
    bool CheckHasJump();
    bool CheckHasJumpIsPush() const { return isPushItem && !jump && canMove; }
    void SetRunFast(bool value) { runFast = value; }
    void Move(float move);
    /// An animation of the runner's hero, in the magnet's variant while one runs.
    void Play(const std::string& name, bool loop, float speed, std::function<void()> done = {});

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { hasShow = false; }
    void OnFrame() override;
    void OnPhysicsStep() override;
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
    void SetAnimationWithMove();
    void SetAnimationWithVelocity();
    void Land(const std::string& name, float speed, float seconds);
    Routine StartRun();
    void Halt();
    void HitItem(ItemModeTsunami& item);

    Ref<Body> body;
    Ref<Collider> col;
    Ref<Skeleton> meshRenderer;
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
