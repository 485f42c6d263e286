#pragma once

#include "engine/script.h"
#include "modes/clash/clash_types.h"

namespace ember {

class ClashModeCharacterBase;
class Skeleton;

/// Plays a clash fighter's skeleton: its look, its named animations, the idle and attack loops with their
/// sounds, and the fade of an enemy that falls.
class ClashModeAnimationBase : public Component {
public:
    Ref<ClashModeCharacterBase> characterBase;
    ClashModeCharacterType clashModeCharacterType = ClashModeCharacterType::Red;
    Ref<Skeleton> characterSkeleton;
    std::string currentAnimationState;
    float alphaSkeleton = 1;
    bool isFade = false;
    bool isFadeIn = false;

    static void Describe(Schema<ClashModeAnimationBase>& schema);

    virtual void SetSkin() = 0;
    virtual std::string LoadNameAnim(const std::string& name) { return name; }
    virtual void RunAnimation() = 0;
    virtual void RandomIdleAnimation() = 0;
    virtual void StopRandomIdleAnimation() {}
    virtual void RandomAttackAnimation() = 0;
    virtual void StopRandomAttackAnimation();
    virtual void WinAnimation() = 0;
    virtual void LoseAnimation() = 0;
    virtual void SetAttackAudio(int idWeapon, const std::string& nameAnim) = 0;

    /// A repeated request for the name last handed over is ignored; heroes map every name, so theirs restart.
    void SetAnimation(const std::string& name, bool loop, float time, Callback<> onComplete = {});
    float GetTimeDurationAnimation(const std::string& name);
    void SetFade(bool fadeIn);
    void SetAlpha(float value);
    void SetFadeAlphaSkeleton();

protected:
    static constexpr auto kAttackLoop = "SetRandomAttackAnimation";

    /// Loops over the names, one whole play of each pick, with its sound.
    Routine AttackLoop(std::vector<std::string> names, int idWeapon);
    void StartAttackLoop(const std::vector<std::string>& names, int idWeapon);
};

/// The two heroes.
class ClashModeCharacterAnimationController final : public ClashModeAnimationBase {
public:
    float idle1AnimTimeSet = 0;

    static void Describe(Schema<ClashModeCharacterAnimationController>& schema) {
        schema.Include<ClashModeAnimationBase>();
    }

    void SetSkin() override;
    std::string LoadNameAnim(const std::string& name) override;
    void RunAnimation() override;
    void RandomIdleAnimation() override;
    void StopRandomIdleAnimation() override;
    void RandomAttackAnimation() override;
    void WinAnimation() override;
    void LoseAnimation() override;
    void SetAttackAudio(int idWeapon, const std::string& nameAnim) override;

private:
    static constexpr auto kIdleCycle = "IdleCycle";

    void OnStart() override;
    void OnEnable() override;
    void HandleEvent(const std::string& name);
    Routine IdleCycle();
    Routine DressWhenReady();
};

/// What the creep and the boss share: a look chosen by id, and the fade.
class ClashModeEnemyAnimation : public ClashModeAnimationBase {
public:
    int idSkin = 1;
    std::string skinName;

    static void Describe(Schema<ClashModeEnemyAnimation>& schema);

    void SetSkinWithId(int id);
    virtual void SetSkinWithRandomId() = 0;
    void RunAnimation() override;
    void RandomIdleAnimation() override;
    void RandomAttackAnimation() override;
    void WinAnimation() override;
    void LoseAnimation() override;
    void SetAttackAudio(int idWeapon, const std::string& nameAnim) override;

protected:
    /// The enemy's idle, attack and die names, and the attack that sounds first.
    struct Names {
        std::vector<std::string> idle;
        std::vector<std::string> run;
        std::vector<std::string> attack;
        std::string die;
    };
    virtual const Names& Moves() const = 0;

private:
    void OnFrame() override { SetFadeAlphaSkeleton(); }
};

class ClashModeCreepAnimationController final : public ClashModeEnemyAnimation {
public:
    static void Describe(Schema<ClashModeCreepAnimationController>& schema) {
        schema.Include<ClashModeEnemyAnimation>();
    }

    void SetSkin() override;
    void SetSkinWithRandomId() override;

private:
    const Names& Moves() const override;
    Routine DressWhenReady();
};

class ClashModeBossAnimationController final : public ClashModeEnemyAnimation {
public:
    int idSkedata = 0;
    /// The rigs of the three kinds of boss.
    std::vector<std::string> listSkeletonData;

    static void Describe(Schema<ClashModeBossAnimationController>& schema);

    void SetSkin() override;
    void SetSkinWithRandomId() override;

private:
    const Names& Moves() const override;
    Routine DressWhenReady();
};

/// Which of the three boss rigs, and which skin of it, a boss look takes.
struct BossLook {
    int data;
    std::string skin;
};
BossLook BossLookOf(int idSkin);

}  // namespace ember
