#pragma once

#include <span>

#include "engine/script.h"
#include "frame/pool/pooling_manager.h"

namespace ember {

class Body;
class Collider;
class PlayerAnimationController;
class Renderer;
class TargetBoxDetech;
struct Collision;

/// Where the fire hero and the ice hero differ.
struct HeroKind {
    /// The fire hero, as `LevelManager` and `GameManager.fire` name him.
    bool isRed = true;
    /// Kills him at a touch, as "black" kills both.
    std::string_view deadlyLiquid;
    /// He wades in it, drawn behind it.
    std::string_view ownLiquid;
    std::string_view keyTag;
    /// Wading into his own liquid gives him his jump back.
    bool jumpsInOwnLiquid = false;
    /// Touching what he stands on grounds him; otherwise only the ground test and boxes do.
    bool isGroundedByContacts = true;
    /// He stands only at a target speed of exactly 0, rather than below 0.01.
    bool standsOnlyWhenStill = true;
    /// He stands on these but does not ride them.
    std::span<const std::string_view> notRidden;
    /// A lasting touch with these is neither ground nor a ride.
    std::span<const std::string_view> ignoredWhileTouching;
    NameItemPool deathEffect{};
    NameItemPool reviveEffect{};
    /// A revive after a bomb's blast spends a heart: the blast takes both heroes, and the pair pays one.
    bool paysForBombRevive = true;
    /// He cries out as he hops into his door.
    bool shoutsAtExit = true;
};

/// The one implementation of the two heroes: steering, jumps, contacts, death, revive, doors and the victory.
/// It lives in `HeroController`, which lends it its component; the kind says where the twins differ.
class Hero {
public:
    // Read and written by the orchestrator, the attack, the doors and the box.
    bool isDead = false;
    bool hasKey = false;
    /// He holds the door pose; the door clears it when he walks away.
    bool isDoor = false;
    bool isWin = false;
    bool isAboveBox = false;
    bool m_Grounded = false;
    bool m_FacingRight = true;
    /// The controls have gone live after the level's intro.
    bool startPlayer = false;
    /// Marks the steered hero.
    Ref<Node> arrow;
    /// Pulls coins while a magnet runs.
    Ref<Node> Magnet;
    Ref<PlayerAnimationController> playerAnimationControl;

    static void Describe(Schema<Hero>& schema);

    // Motion.
    void StartPlayer();
    void SetWithChangePlayer();
    void SwapChangeOrder();
    void CheckMagnet();
    void SetMagnet(bool active);
    void StartAttack();
    void KillDoneNomal();
    void StopMove();
    void ContinueMove();
    void Flip();
    void JumpWithSpring(float jumpForce);
    void SetSortingOrder(bool toLower);
    /// The run that the selected weapon and costume call for.
    std::string GetCharacterSaterRun() const;
    /// In units for one physics step.
    float GetMoveSpeed() const;
    bool IsFaceingRight() const { return m_FacingRight; }
    void CheckJumpDown();
    void SetTimeJumpDown(bool offAir);

    // Life.
    void CharacterDead();
    void ExploreBoom();
    void ReviveDelayWithAds();
    void Revive();
    void OpenDoorrr();
    void SetWinAnimation(int index, int danceAnimIndex);
    void SetDoorAnimation(const std::string& name);
    /// After a rescue kill: turns to the cage's button at `nutpos` and stamps on it.
    void KillDoneRescue(Vec2 nutpos);
    /// Shrinks and rises into the door after `time` seconds. No step calls it.
    void WaitToMoveIntoTheDoor(float time);

protected:
    Hero(Component& component, const HeroKind& heroKind) : host(component), kind(heroKind) {}
    ~Hero() = default;

    void Create();
    void FirstFrame();
    void ReadInput();
    void PhysicsStep();
    void CollisionBegan(const Collision& hit);
    void CollisionLasts(const Collision& hit);
    void CollisionEnded(const Collision& hit);
    void TriggerEntered(const Collider& other);
    void TriggerLasts(const Collider& other);
    void TriggerLeft(const Collider& other);

private:
    bool IsSteered() const;
    Vec2 Position() const;
    void Jump();
    void TestGround();
    void ProbeBox();
    void Move(float move);
    void StopRiding();
    void RideOrNot(const Collider& other);
    void FeelSurface(const Collision& hit);
    void SetAnimationWithMove();
    void AnimateBeforeBox(float vx);
    void AnimateInTheOpen(float vx);
    void PlayPush();
    void SetAnimationWithVelocity();
    void Land();
    void ForgetIdle();
    void StopIdleVariety();
    void RandomAnim();
    Routine RandomIdle();
    // A stand-in for a hero may come without a figure, a marker or a magnet.
    static void Show(const Ref<Node>& part, bool shown);
    /// His collider and his figure.
    void SetPresent(bool present);
    /// Keeps the sorting layer when none is given.
    void Sort(std::optional<std::string_view> layer, int order);
    /// Dust from the pool at his feet.
    void Puff(NameItemPool key) const;
    void Play(const std::string& name, bool loop, float speed, bool withMagnet,
              std::function<void()> then = {});

    /// What every death does; false when he is dead already or has won.
    bool GoDown();
    void ShowVFXDead();
    void ShowReviveVFX();
    void SetReviveDie();
    void ShowReviveBoom();
    bool HasCheckPoint() const;
    Routine OnDelayRevive();
    Routine OnDelayReviveBoom();
    Routine OnDelayReviveWithAds();
    Routine WaitToRun();
    void PaysHeart();
    void NhayCong();
    Routine RiseIntoTheDoor(float time);

    Component& host;
    const HeroKind& kind;

    // Set in data.
    float maxVelocityWithJet = 5;
    Ref<Node> handObject;
    bool m_AirControl = false;
    float m_JumpForce = 400;
    float m_MovementSmoothing = 0.05f;
    LayerMask m_WhatIsGround;
    float normalSpeed = 0;
    float pushOffset = 0;
    LayerMask whatIsObstaclePush;

    // Own components.
    Ref<Body> m_Body2D;
    Ref<Collider> col;
    Ref<Renderer> meshRenderer;
    Ref<TargetBoxDetech> targetBoxDetech;

    bool attacking = false;
    bool audioJump = true;
    bool canJump = false;
    bool canMove = false;
    bool checkToLower = false;
    bool forceJump = true;
    bool idle = false;
    bool idle2 = false;
    bool isJumpDown = false;
    bool isJumping = false;
    bool isJumpWithSpring = false;
    bool isObstaclePush = false;
    bool jump = false;
    bool moveByControl = true;
    bool onAir = false;
    bool randing = false;
    bool corotineIsRunning = false;
    float currentMovementSmoothing = 0;
    float horizontalMove = 0;
    float runSpeed = 40;
    float timeJumpDown = 0;
    float timeScaleRunAnim = 1;
    // The ground test reaches what he has just left, and what he passes through.
    /// The game time of the last take-off.
    double takeOffTime = -1;
    /// One-way platforms that he is inside.
    std::vector<Ref<Collider>> passingThrough;
    Vec2 targetVelocity;
    /// Of the smoothing.
    Vec2 velocity;
};

}  // namespace ember
