#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"
#include "mechanisms/hazards/saws.h"

namespace ember {

class Animator;
class AudioSource;
class Body;
class Collider;
class Label;
class ParticleEmitter;
class Skeleton;
class Sprite;

/// A gate that adds its number to the crowd's power, or takes it away; the first runner through spends it.
class ItemBuff final : public Component {
public:
    int valuePower = 1;
    Ref<Label> txt_Value;
    bool hasTrigger = false;

    static void Describe(Schema<ItemBuff>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

class CoinTsunami;
class ObjCoinController;

/// A block with a number: it stops the crowd until the crowd's power reaches that number, and then it
/// breaks under the first runner's blow and lets out its coins.
class ItemModeTsunami final : public Component {
public:
    int numberPower = 1;
    /// Takes its number from the tsunami's power, where there is one; the run levels set it themselves.
    bool isAutoSetPower = true;
    Ref<Label> numberLabel;
    Ref<Collider> coll2D;
    Ref<Body> rb2;
    bool hasTarget = false;
    std::vector<Ref<CoinTsunami>> coinTsunamis;
    std::vector<Ref<Node>> gameObjects;
    Ref<Node> fxClouds;

    static void Describe(Schema<ItemModeTsunami>& schema);

    void DestroyItem();

private:
    void OnEnable() override;
    void SetAutoPower();
    void SetActiveItem();
};

/// The space before an obstacle, where a runner meets it.
class TriggerPlayerInItemModeRun final : public Component {
public:
    Ref<ItemModeTsunami> item;

    static void Describe(Schema<TriggerPlayerInItemModeRun>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A coin of the runs, worth `GameConfig::coinValue`.
class CoinTsunami final : public Component {
public:
    Ref<Animator> animator;
    /// The tsunami's coin group that holds it, told where the coin was taken.
    Ref<ObjCoinController> coinController;
    bool hasCollect = false;

    static void Describe(Schema<CoinTsunami>& schema);

    void HideCoin() { node->SetActive(false); }

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A frightened enemy in a runner's way, who only waits to be cut down.
class EnemyTsunamiMode : public Component {
public:
    Ref<Skeleton> skeleton;
    Ref<Node> effBlood;
    bool isDead = false;
    bool hasTarget = false;
    Ref<Collider> coll2D;
    std::vector<std::string> animScarys{"toilet_scary", "scary", "scary2"};
    std::string currentNameAnim;

    static void Describe(Schema<EnemyTsunamiMode>& schema);

    virtual Routine LoadOnStart();
    virtual void Die();
    void SetAnimation(const std::string& name, bool loop, float timeScale,
                      const std::function<void()>& done = {});

protected:
    void OnEnable() override;
};

/// The run's enemy: it keeps the skin that the level gives it, and its death changes no power.
class EnemyRun final : public EnemyTsunamiMode {
public:
    Routine LoadOnStart() override;
    void Die() override;
};

/// A box that the runners push along, with its sliding sound.
class BoxModeRun final : public Component {
public:
    Ref<Body> rigidBody;
    Ref<AudioSource> audioSource;
    float BoxPosY = 0;
    bool isPlayerCollision = false;

    static void Describe(Schema<BoxModeRun>& schema);

private:
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

/// Sends each runner that walks in, and each box, out at its other end.
class TeleportModeRun final : public Component {
public:
    Ref<Node> playerTranOut;
    Ref<Node> boxTranOut;
    float forceBox = 0;

    static void Describe(Schema<TeleportModeRun>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A flag where a dead crowd comes back; the first runner to pass takes it.
class CheckPointModeRun final : public Component {
public:
    Ref<Sprite> checkPointSpriteRender;
    Ref<Node> checkPointDisplayAnim;
    Ref<Animator> checkPointTextAnimator;
    Ref<Node> reviveParticle;
    Ref<Node> checkPointSuccessParticle;
    bool hasCheck = false;

    static void Describe(Schema<CheckPointModeRun>& schema);

    void ActiveReviveParticle();

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A saw that kills the whole crowd of the runner it touches, and is bloody from then on.
class TriggerItemModeRun final : public SawAttack {
public:
    void HandleContact(Collider& other) override;
};

/// Ground that kills the crowd of the runner who touches it: spikes, a pit, the sea.
class TriggerAttackPlayerRun final : public Component {
public:
    static void Describe(Schema<TriggerAttackPlayerRun>&) {}

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A hand that shows the jump button to a runner who stands before its first gap.
class TriggerTutorial final : public Component {
public:
    bool hasTrigger = false;
    Ref<Node> hand;

    static void Describe(Schema<TriggerTutorial>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;
};

}  // namespace ember
