#pragma once

#include "frame/singleton.h"

namespace ember {

class AudioSource;
class EnemyAudio;
class EnemyShowEmojiByColor;
class Skeleton;

/// Which hero an enemy falls to: `Water` to the ice hero, `Fire` to the fire hero.
enum class TypeEnemy { Water, Fire };
/// The level's kind, as an enemy sees it.
enum class TypeLevel { Normal, Electric, Rescure };
/// What an enemy is busy with until he takes fright.
enum class EnemySelection { Electric, Fuel, Toilet, Rescure };

/// A red or blue enemy that works, takes fright, and dies at one blow of the hero of its colour. The body and
/// the prop are two skeletons of one rig, so every animation moves both.
class EnemyControl final : public Component {
public:
    TypeEnemy type = TypeEnemy::Fire;
    EnemySelection enemySelection = EnemySelection::Fuel;
    TypeLevel typeLevel = TypeLevel::Normal;
    /// The other enemy has died.
    bool frightened = false;
    /// A frightened enemy at a can or a toilet may run off.
    bool isRunOnFrighten = true;
    /// Running between `pos1` (heading there while `left`) and `pos2`.
    bool run = false;
    bool left = false;
    float speedRun = 1;
    Ref<Skeleton> playerSkeleton;
    Ref<Skeleton> ItemSkeleton;
    /// In a rescue level: the cage button that the killer walks to.
    Ref<Skeleton> nutbam;
    Ref<Node> playerTransform;
    Ref<Node> pos1;
    Ref<Node> pos2;
    Ref<Node> effBlood;
    Ref<Node> emojiEnemy;
    Ref<Node> targetObj;
    Ref<EnemyShowEmojiByColor> emojiEnemyBongBong;
    Ref<EnemyAudio> enemyAudio;

    static void Describe(Schema<EnemyControl>& schema);

    bool hadDead() const { return dead; }
    void Die();
    /// The other enemy has died: cower, tremble or run.
    void Frighten();
    void StopMove() { run = false; }
    void PressOpen();
    /// The one way in for every animation of the body and the prop. Without `onComplete`, the body's end goes
    /// to `Animation_Complete`.
    void SetAnimation(const std::string& name, bool loop, float speed, std::function<void()> onComplete = {});
    /// Shows the death of the current blood setting at its last frame.
    void SetAnimDieWithTime();
    void Animation_Complete(const std::string& name);
    void Remove() { node->SetActive(false); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void ChooseTask();
    void DressUp();
    void StartWork();
    void PlayMishap();
    void StopWork() { Stop(kWork); }
    /// Plays on the body, and on the prop under its own name.
    void PlayBoth(const std::string& body, const std::string& prop, bool loop, float speed,
                  std::function<void()> onComplete);
    void RunTowards(Node& end, bool heading, Vec2 facing);
    void SwitchSound(bool on);
    std::string DeathName() const;
    bool IsTask(EnemySelection task) const { return enemySelection == task; }

    static constexpr std::string_view kWork = "work";

    Ref<AudioSource> audioSource;
    std::string currentNameAnim;
    Vec2 theScale;
    Vec2 theScale2;
    bool dead = false;
};

/// Names the level's two colour enemies. Those that the level leaves unset it finds for itself.
class EnemyManager final : public SceneSingleton<EnemyManager> {
public:
    Ref<EnemyControl> enemyRed;
    Ref<EnemyControl> enemyWater;

    static void Describe(Schema<EnemyManager>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void FindUnset();
};

}  // namespace ember
