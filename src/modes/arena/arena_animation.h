#pragma once

#include <functional>

#include "engine/script.h"
#include "engine/skeleton/skeleton.h"
#include "modes/arena/arena_data.h"

namespace ember {

class ArenaPlayerBase;

using AnimationDone = std::function<void()>;

/// Dresses an arena hero with the worn skin and weapon, and plays his animations from the weapon's folder.
class ArenaPlayerAnimationController final : public Component {
public:
    bool isBoy = true;
    Ref<Skeleton> playerSkeleton;
    /// The last name asked for, after the weapon's own attack has replaced a swing.
    std::string currentAnimationState;
    Ref<ArenaPlayerBase> player;

    static void Describe(Schema<ArenaPlayerAnimationController>& schema);

    void SetSkinPlayer();
    void SetAnimation(const std::string& name, bool loop, float time, AnimationDone done = {});
    std::string LoadNameAnim(const std::string& name) const;
    float GetTimeDurationAnimation(const std::string& name) const;
    void RandomAttackAnimation();
    void StopRandomAttackAnimation();

private:
    void OnCreate() override;
    Routine SetRandomAttackAnimation();
};

/// Dresses an enemy, a BOOM enemy or a boss, plays its animations and loops its attacks.
class ArenaEnemyAnimationController final : public Component {
public:
    CharacterType typeEnemy = CharacterType::ENEMY;
    Ref<Skeleton> playerSkeleton;
    std::string currentAnimationState;
    /// The zombie skin, or the boss look.
    int skinId = 0;
    /// The rigs of the boss looks 0, 1 and 2, 3 and 4.
    std::vector<std::string> listSkeletonData;

    static void Describe(Schema<ArenaEnemyAnimationController>& schema);

    void SetAnimation(const std::string& name, bool loop, float time, AnimationDone done = {});
    float GetTimeDurationAnimation(const std::string& name) const;
    void SetOrderLayerForSkeleton(int value);
    void SetRandomAttackAnimation();
    void StopRandomAttackAnimation();

private:
    void OnCreate() override;
    void Dress();
    bool LoopsBossAttacks() const;
    Routine AttackLoop();
};

/// Plays on a skeleton unless it already plays that name; says whether it played.
bool PlayArenaAnimation(const Ref<Skeleton>& skeleton, const Object& owner, const std::string& name,
                        bool loop, float time, AnimationDone done);

}  // namespace ember
