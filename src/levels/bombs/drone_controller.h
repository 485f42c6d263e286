#pragma once

#include "engine/script.h"
#include "levels/enemies/enemy_control.h"

namespace ember {

class Label;
class Skeleton;

/// A bomb drone: it follows its hero, counts the level's time down on its screen and, when the time is out,
/// blows him up. The red one, over the fire hero, does the beeping for both.
class DroneController final : public Component {
public:
    TypeEnemy type = TypeEnemy::Fire;
    /// How much of the way to its place over the hero it closes in a second.
    float speed = 3;
    float totalTime = 20;
    float curentTime = 0;
    /// Seconds between two beeps, as they are now.
    float t = 1;
    bool canCoundown = false;
    /// It may still raise the HUD's warning at four seconds left.
    bool canattack = true;
    Ref<Node> target;
    Ref<Skeleton> drone;
    /// Where the bomb bursts.
    Ref<Node> effAttack;
    Ref<Node> fire1;
    Ref<Node> fire2;
    Ref<Label> txttime;

    static void Describe(Schema<DroneController>& schema);

    /// Swoops in, then counts.
    void Spawn();
    /// Plays on track 0, unless that animation is already playing.
    void SetAnimation(const std::string& name, bool loop, float pace, std::function<void()> onComplete = {});
    void HidenText();
    void SetTarget(Ref<Node> hero) { target = hero; }
    void StopTime();
    /// Sent away by the winning kill: it fades and goes.
    void FlyAway();

    /// "mm:ss" of whole seconds.
    static std::string TimeText(int seconds);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    bool IsRed() const { return type == TypeEnemy::Fire; }
    void ShowFlames(bool shown) const;
    Routine Beep();
    void Attack();
    void HearEvent(const std::string& name);

    std::string currentNameAnim;
};

}  // namespace ember
