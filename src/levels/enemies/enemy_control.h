#pragma once

#include "frame/singleton.h"

namespace ember {

/// Which hero an enemy falls to: `Water` to the ice hero, `Fire` to the fire hero.
enum class TypeEnemy { Water, Fire };

/// A red or blue enemy that works, takes fright, and dies at one blow of the hero of its colour.
class EnemyControl final : public Component {
public:
    TypeEnemy type = TypeEnemy::Fire;
    /// In a rescue level: the cage button that the killer walks to.
    Ref<Node> nutbam;
    /// The mark over the enemy that the quest pointer stands for while he is on the screen.
    Ref<Node> targetObj;

    static void Describe(Schema<EnemyControl>& schema);

    bool hadDead() const { return dead; }
    void Die();
    void Frighten();
    void StopMove();
    void PressOpen();
    void SetAnimation(std::string name, bool loop, float speed, std::function<void()> onComplete = {});
    void SetAnimDieWithTime();
    void Remove();

private:
    bool dead = false;
};

/// Names the level's two colour enemies.
class EnemyManager final : public SceneSingleton<EnemyManager> {
public:
    Ref<EnemyControl> enemyRed;
    Ref<EnemyControl> enemyWater;

    static void Describe(Schema<EnemyManager>& schema);
};

}  // namespace ember
