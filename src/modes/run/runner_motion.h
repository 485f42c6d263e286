#pragma once

#include "engine/script.h"

namespace ember {

class Body;
class Collider;
class ItemModeTsunami;
class PlayerAnimationController;
class Skeleton;
enum class NameItemPool;

/// What the run's runners and the tsunami's do alike: a smoothed pace to the right, the jump's take-off,
/// the landing pose's count-down, and the run, push and idle poses. Each mode says how it jumps, lands and
/// dies.
class RunnerMotion : public Component {
public:
    Ref<PlayerAnimationController> playerAnimationControl;
    float m_MovementSmoothing = 0.05f;
    float currentMovementSmoothing = 0;
    /// Units a second, times 50: the step time makes a velocity of it.
    float normalSpeed = 250;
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

    static void Describe(Schema<RunnerMotion>& schema);

    bool CheckHasJump();
    bool CheckHasJumpIsPush() const { return isPushItem && !jump && canMove; }
    void Move(float move);
    /// Takes the runner's own moves away for a strike at an enemy: no pace, no jump, no landing pose.
    void HoldForStrike();
    /// An animation of the runner's hero.
    virtual void Play(const std::string& name, bool loop, float speed, std::function<void()> done = {}) = 0;

protected:
    void OnPhysicsStep() override;

    /// The pose while the runner moves on the ground and pushes nothing.
    virtual std::string MovingAnimation() const = 0;
    virtual void SetAnimationWithVelocity() = 0;
    /// Jumps when a jump is wanted and may be made; answers whether it did.
    bool TryTakeOff();
    void CountDownJumpDown();
    void SetAnimationWithMove();
    void Halt();
    /// Takes the obstacle as this runner's target; answers whether no runner had claimed it before.
    bool ClaimItem(ItemModeTsunami& item);
    /// Stops the runner where it is, hidden and out of everything's way.
    void StopDead();
    /// The burst, the buzz and the cry of a runner's death.
    void ShowDeath(NameItemPool burst);

    Ref<Body> body;
    Ref<Collider> col;
    Ref<Skeleton> meshRenderer;
};

}  // namespace ember
