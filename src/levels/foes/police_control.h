#pragma once

#include "levels/foes/patrol_foe.h"

namespace ember {

/// A guard: he patrols between two ends, rests at each, runs on when his cone shows him a hero far off and
/// shoots one who comes close. He may carry the level's chest-key card, which he drops when killed.
class PoliceControl final : public PatrolFoe {
public:
    /// The vision cone's node.
    Ref<Node> cone2D;
    Ref<Node> effBlood;
    /// The alert mark, shown while he sees a hero.
    Ref<Node> noti;
    bool hasCard = true;
    /// Without a view his cone goes at the start, and he only patrols.
    bool hasView = true;
    bool run = false;
    bool walk = false;
    bool waiting = false;
    /// A shot is on its way.
    bool shooting = false;
    // Written by the cone.
    bool seePlayer = false;
    Ref<Node> objectSee;
    /// The hero being shot.
    Ref<Node> objectAttack;

    static void Describe(Schema<PoliceControl>& schema);

    /// He has the card, and the level still offers its chest key.
    bool CarriesCard() const;
    void Die();
    void TurnOffLight();
    /// At the end of a chase: shoot the hero still in sight, or walk on.
    void Shot();

private:
    void OnStart() override;
    void OnFrame() override;

    void ChooseAnimations();
    void ShowCone(bool shown) const;
    Routine Rest(float seconds);
    void RestFor(float seconds);
    void Patrol();
    void FaceHeading();
    void Chase();
    void ShootIe();
    void StopChase();
    void HearEvent(const std::string& name);
    std::string DeathName() const override;

    std::string nameAnimIdle;
    std::string nameAnimWalk;
    std::string nameAnimRun;
    std::string nameAnimShoot;
};

}  // namespace ember
