#pragma once

#include "engine/core/time.h"
#include "engine/graphics/renderer.h"
#include "engine/skeleton/rig_pose.h"

namespace ember {

class Registry;

/// How a skeleton plays one animation.
struct PlayOptions {
    bool loop = false;
    float speed = 1;
    /// Called at the end of each pass, but never once another animation has replaced this one.
    Callback<> onComplete;
    /// Seconds into the animation; earlier events are skipped.
    float startTime = 0;
};

/// A figure that wears a rig's skins and plays its animations, one at a time and each blending in over the
/// last, in the world or on a canvas. It is ready before any script's `OnCreate`.
class Skeleton final : public Renderer {
public:
    /// Multiplies the speed of whatever is played.
    float speed = 1;
    Timing timing = Timing::Game;
    /// With the event's name, when the playing animation passes one.
    Signal<const std::string&> onEvent;
    /// With the animation's name, at the end of each pass of any animation and after its own `onComplete`.
    Signal<const std::string&> onComplete;

    static void Describe(Schema<Skeleton>& schema);

    /// Becomes another figure, at rest.
    void SetRig(const std::string& name, const std::vector<std::string>& worn = {});
    bool HasRig() const { return rig != nullptr; }
    /// Replaces all that it wears; later skins go over earlier ones. A missing skin is a `Fault`.
    void Wear(const std::vector<std::string>& worn);
    const std::vector<std::string>& Skins() const { return skins; }

    /// Starts it afresh, even if it is the one playing. A missing animation is a `Fault`.
    void Play(const std::string& name, PlayOptions options = {});
    void PlayOnce(const std::string& name) { Play(name); }
    void Loop(const std::string& name) { Play(name, {.loop = true}); }
    /// The animation last played, finished or not; empty for none.
    const std::string& Playing() const { return animation; }

    bool HasAnimation(const std::string& name) const { return rig && rig->FindAnimation(name); }
    /// In seconds at speed 1; 0 for an animation that the rig lacks.
    float Duration(const std::string& name) const;

    void Draw(Painter& painter) const override;
    Rect LocalBounds() const override { return BoundsAt(kWorldArtScale); }

private:
    void OnLoad() override;
    void OnAnimate() override;

    const Rig& RequireRig() const;
    Rect BoundsAt(float artScale) const;
    void Advance(float seconds);
    void Announce();

    const Rig* rig = nullptr;
    std::vector<std::string> skins;
    std::string animation;
    bool loop = true;     // of the animation that data names
    float startTime = 0;  // likewise

    const Outfit* outfit = nullptr;
    /// The one playing is last; those before it are still blending out.
    std::vector<RigPlayback> playbacks;
    Callback<> completion;
    int passesDone = 0;
    size_t nextEvent = 0;
    /// Tells a callback's caller that another animation has taken over.
    unsigned playCount = 0;
};

void RegisterSkeletons(Registry& registry);

}  // namespace ember
