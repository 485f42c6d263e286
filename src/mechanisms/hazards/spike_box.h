#pragma once

#include "engine/script.h"

namespace ember {

class Skeleton;

/// How a spike box shows its four groups: all at once, one after another, a pair always out, or one pair at
/// a time.
enum class TypeShowSpike { All, Sequence, TopBottomAndLeftRight, TopBottomOrLeftRight };

/// A block that turns and pushes its spikes out, waits, turns and draws them in again, for as long as it
/// exists. Groups 0 and 2 are its top and bottom, 1 and 3 its sides; each slides along its own y.
class BoxSpikeRotateController final : public Component {
public:
    TypeShowSpike typeShowSpike = TypeShowSpike::All;
    Ref<Skeleton> boxSkeleton;
    std::vector<Ref<Node>> listParentSpike;
    /// Units a second.
    float speedSpikeMove = 1;
    float scaleTimeAnimShowSpike = 1;
    float scaleTimeAnimHideSpike = 1;
    float delayTimePlayNextAnimShowSpike = 3;
    float delayTimePlayNextAnimHideSpike = 3;
    /// Where a group rests inside the block; out, it is at 0.
    float posYParentSpikeHide = -0.75f;
    /// The stagger between the groups of a `Sequence`.
    float delayTimeBetweenSpike = 0;
    /// Which pair is out, in the pattern where one always is.
    bool isAndTopBottomFirst = false;
    /// Which pair moves next, in the pattern where one at a time does.
    bool isOrTopBottomFirst = false;

    static void Describe(Schema<BoxSpikeRotateController>& schema);

private:
    void OnCreate() override;

    Routine WaitForSkeleton();
    /// The wait, then the turn that sends the spikes out or in.
    void WaitToTurn(bool out);
    /// The waits grow by the whole stagger of a `Sequence`.
    float Wait(float delay) const;
    /// Plays on track 0 and calls `then` at each end, unless the rig lacks the animation.
    void PlayAnimation(const std::string& name, bool loop, float speed, Callback<> then);
    /// The step that follows "rotate_in" (out) or "rotate_out" (in).
    void MoveSpikes(bool out);
    void StopSlides();
    /// Sends group `index` out or in, after `delay` seconds.
    void Slide(size_t index, bool out, float delay = 0);
};

/// Plays a sound as each of the named animations of the skeleton on its node comes to an end: the spike
/// box's spikes go out and in with its turns.
class SkeletonSounds final : public Component {
public:
    /// By animation.
    std::map<std::string, std::string> sounds;

    static void Describe(Schema<SkeletonSounds>& schema) { schema.Field("sounds", &SkeletonSounds::sounds); }

private:
    void OnCreate() override;
    void Hear(const std::string& animation);
};

}  // namespace ember
