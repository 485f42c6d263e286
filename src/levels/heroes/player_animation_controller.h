#pragma once

#include "engine/script.h"

namespace ember {

class Skeleton;

/// Plays a hero's animations by their bare names: it puts the weapon's folder in front and the magnet variant
/// behind, and falls back on the bare name where the rig lacks the full one. It never restarts the animation
/// that is playing, so callers may ask for the same one at every step.
class PlayerAnimationController final : public Component {
public:
    /// Seconds of the landings, measured at the first frame with the weapon worn then.
    float jumpDownAnimDuration = 0;
    float offAirAnimDuration = 0;
    /// Wears the boy's costumes rather than the girl's.
    bool isBoy = true;
    /// Wears the costume last rescued rather than the one selected.
    bool isRescue = false;
    /// Raised at the skeleton's event "attack", the moment a blow lands.
    Action<> evetAttack;

    static void Describe(Schema<PlayerAnimationController>& schema);

    /// `time` is the speed. `_callBack` is called at the end of each pass, until another animation takes
    /// over.
    void SetAnimation(const std::string& name, bool loop, float time, bool forMagnetActive,
                      std::function<void()> _callBack = {});
    /// For the jumps: sets the speed of all that the skeleton plays from now on.
    void SetAnimationWithLoop(const std::string& name, bool loop, float time);
    /// Plays once, from the start, even the animation that is playing.
    void SetAnimationAttackLoop(const std::string& name, bool loop, float time, bool forMagnetActive,
                                std::function<void()> _callBack = {});
    /// A run drawn at random from the three.
    void SetAnimationRun(float timeScaleRunAnim);
    void PushFromWall();
    void SetSkinPlayer();
    /// A puff of dust at the feet, at most one every 0.3 s.
    void SpawSmokeRun();
    /// 0 when the rig has no such animation.
    float GetTimeDurationAnimation(const std::string& name) const;
    std::string LoadNameAnim(const std::string& name) const;

    /// The full name of the animation last asked for; empty after a callback has run.
    const std::string& CurrentAnimation() const { return currentAnimationState; }

private:
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;

    /// The full name, or the bare one where the rig lacks it.
    std::string Playable(const std::string& composed, const std::string& name) const;
    void Play(const std::string& playable, const std::string& composed, bool loop, float time,
              std::function<void()> callBack);
    void HandleAnimationStateEvent(const std::string& event);

    Ref<Skeleton> playerSkeleton;
    /// Its facing turns the dust.
    Ref<Node> transformPlayer;
    Ref<Node> transformSpawSmoke;
    std::string currentAnimationState;
    std::string nameAnimRun;
    float timeDelaySpawSmoke = 0;
};

}  // namespace ember
