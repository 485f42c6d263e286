/*
 * Declares the commands through which a clash battle drives its fighters, and the label that shows
 * their strength. The base class fixes the command set; heroes and enemies each supply their own
 * version of it. The enemy class writes most commands once and asks its subclasses for what
 * differs: the animation driver, the pause before the walk and the id of the flying head. Several
 * commands forward to one another, so overriding one can change what another does.
 */
#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"
#include "modes/clash/clash_animation.h"

namespace ember {

class Label;
class Renderer;
class Skeleton;
class Sprite;
class TweenPlayer;

/// A fighter of the clash. It walks, attacks, wins or loses when the battle says so, and takes no decisions.
class ClashModeCharacterBase : public Component {
public:
    Ref<Skeleton> charSkeleton;
    Ref<Node> shadowFakeObj;
    ClashModeCharacterType characterType = ClashModeCharacterType::Red;
    bool isDead = false;
    float posXAttack = 0;
    float timeToMoveAttackPos = 1;
    float timeAttackEnemy = 2;
    float timeAttackBoss = 3;
    // Starts equal to timeAttackEnemy, so a fighter that gets no timing still has the duration for
    // an ordinary enemy.
    float timeAttack = 2;
    Vec2 startPos;
    Ref<Sprite> headFakeSpiteRender;
    Ref<TweenPlayer> headFakeTweenAnim;
    std::vector<Picture> listHeadFakeSprite;

    static void Describe(Schema<ClashModeCharacterBase>& schema);

    virtual void Idle() = 0;
    virtual void MoveToAttack() = 0;
    virtual void Attack() = 0;
    virtual void EndAttack() = 0;
    virtual void Win() = 0;
    virtual void Lose() = 0;
    virtual void Die() = 0;
    virtual void StopAll() = 0;

    void SetInfo(float attackX, float moveTime, float attackEnemyTime, float attackBossTime);
    void SetTimeAttack(bool isAttackBoss);
    void SetOrderLayerWithPosY();
    void ResetOriginal();
    void DisableObject();
    void ShowHeadFake(int id);
    void SetEffectAttack();
};

/// The red and the blue hero, who differ only in their data.
class ClashModeHeroController : public ClashModeCharacterBase {
public:
    Ref<Node> upgradeVFX;
    std::vector<Ref<Renderer>> upgradeVFXRender;
    Ref<ClashModeCharacterAnimationController> animationControl;

    static void Describe(Schema<ClashModeHeroController>& schema);

    void Idle() override;
    void MoveToAttack() override;
    void Attack() override;
    void EndAttack() override { Idle(); }
    void Win() override;
    void Lose() override;
    // A hero's death plays as its defeat. The creep forwards the other way, from Lose to Die, so a
    // hero Lose that called Die would recurse without end.
    void Die() override { Lose(); }
    // Does nothing for a hero, so a caller that holds the base type can call it on any fighter,
    // but it will not halt a hero.
    void StopAll() override {}

    void UpgradeVFX();
    void SetOrderLayerForUpgradeVFX();

private:
    void OnStart() override;
};

class ClashModeCharacterRedController final : public ClashModeHeroController {
public:
    // Takes over the hero's description unchanged. A field added to this class would need its own
    // entry here.
    static void Describe(Schema<ClashModeCharacterRedController>& schema) {
        schema.Include<ClashModeHeroController>();
    }
};

class ClashModeCharacterBlueController final : public ClashModeHeroController {
public:
    static void Describe(Schema<ClashModeCharacterBlueController>& schema) {
        schema.Include<ClashModeHeroController>();
    }
};

/// What a creep and a boss share: the walk in, the fall and the flying head.
class ClashModeEnemyController : public ClashModeCharacterBase {
public:
    bool isCommander = false;

    void SetCommander(bool commander) { isCommander = commander; }
    // The id is kept in the animation driver and not in the controller, so the driver must be
    // linked before this call.
    void SetIdSkin(int id) { Driver().idSkin = id; }

    void Idle() override { Driver().RandomIdleAnimation(); }
    void MoveToAttack() override;
    void Attack() override { Driver().RandomAttackAnimation(); }
    void EndAttack() override { Idle(); }
    void Win() override { Idle(); }
    void Die() override;
    void StopAll() override;

protected:
    static constexpr auto kWalk = "WaitNullMoveToAttack";

    // The link between the shared commands and the concrete animation controller. Implementations
    // dereference their own reference without a check, so animationControl has to be set before
    // Idle, Attack or SetIdSkin is used.
    virtual ClashModeEnemyAnimation& Driver() const = 0;
    // Seconds to hold before walking in. Zero unless a subclass overrides it, as the boss does
    // with 0.1.
    virtual float WaitBeforeWalk() const { return 0; }
    /// The id of the head that flies off, if one does.
    virtual std::optional<int> HeadOf(int idSkin) const = 0;

private:
    Routine WaitNullMoveToAttack();
    void Arrive(float pause);
};

class ClashModeCreepController final : public ClashModeEnemyController {
public:
    Ref<ClashModeCreepAnimationController> animationControl;

    static void Describe(Schema<ClashModeCreepController>& schema);

    // Defeat and death are the same for a creep. The boss has a Lose of its own instead.
    void Lose() override { Die(); }
    void SetSkinWithCommander();

private:
    void OnStart() override;
    ClashModeEnemyAnimation& Driver() const override { return *animationControl; }
    // Head ids count from 0 and lie one below the skin ids, so skin 3 loses head 2. A creep has a
    // head for whatever skin it wears, while the boss may return none.
    std::optional<int> HeadOf(int idSkin) const override { return idSkin - 1; }
};

class ClashModeBossController final : public ClashModeEnemyController {
public:
    Ref<ClashModeBossAnimationController> animationControl;

    static void Describe(Schema<ClashModeBossController>& schema);

    void Lose() override;
    void SetSkin() { animationControl->SetSkin(); }

private:
    void OnStart() override;
    ClashModeEnemyAnimation& Driver() const override { return *animationControl; }
    float WaitBeforeWalk() const override { return 0.1f; }
    std::optional<int> HeadOf(int idSkin) const override;
};

/// The strength over the heroes or over a wave's leader, which counts up through an upgrade.
class DisplayStrengthController final : public Component {
public:
    Ref<Label> strengthText;
    Ref<Node> followTrans;
    Vec2 offset;
    int countUpgrade = 0;
    int currentValueStrength = 0;

    static void Describe(Schema<DisplayStrengthController>& schema);

    void UpdateStrengthText(int value);
    void SetAnimUpgrade(int value);
    // Takes three coordinates but keeps x and y; the third is ignored because the offset is flat.
    void SetOffset(float x, float y, float /*z*/) { offset = {x, y}; }
    void SetTransFollow(Ref<Node> target) { followTrans = target; }

private:
    void OnLateFrame() override;
    Routine CountUp(int value);
};

}  // namespace ember
