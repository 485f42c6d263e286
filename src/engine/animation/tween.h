#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace ember {

class Opacity;
class Renderer;
struct LiveTween;

/// How long a tween takes: plain seconds, or `PerSecond(speed)` to let its length decide.
struct Pace {
    Pace(float seconds = 0) : amount(seconds) {}

    float amount;
    bool isSpeed = false;
};

/// In what the tween changes: units, degrees or opacity.
Pace PerSecond(float speed);

/// What a further round does: start over, run backwards, or add the same change again.
enum class Loop { Restart, Yoyo, Incremental };

/// A weak handle to a value on its way; false, and harmless to use, once the tween is over.
///
///     Tween::Scale(badge, 1, 0.2f).Eased(Ease::OutBack).OnComplete({this, &Reward::FlyIcons});
///
/// A tween sets out from the value that it finds at its first step, after its delay. It goes on while its
/// target is inactive, and dies with it. Unless told otherwise it eases OutQuad, in game time, once a frame.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Ref<Node> node, Vec2 to, Pace pace);
    static Tween MoveX(Ref<Node> node, float to, Pace pace);
    static Tween MoveY(Ref<Node> node, float to, Pace pace);
    static Tween LocalMove(Ref<Node> node, Vec2 to, Pace pace);
    static Tween LocalMoveX(Ref<Node> node, float to, Pace pace);
    static Tween LocalMoveY(Ref<Node> node, float to, Pace pace);
    /// One arc that rises `height` above the straight way.
    static Tween Jump(Ref<Node> node, Vec2 to, float height, Pace pace);
    static Tween LocalJump(Ref<Node> node, Vec2 to, float height, Pace pace);
    /// From where the node is through points of the world: in straight lines, or on a Catmull-Rom curve.
    static Tween Path(Ref<Node> node, std::vector<Vec2> through, Pace pace);
    static Tween Curve(Ref<Node> node, std::vector<Vec2> through, Pace pace);

    /// To an angle, the shortest way round.
    static Tween LocalRotate(Ref<Node> node, float to, Pace pace);
    /// By an angle, which may be more than a full turn.
    static Tween Spin(Ref<Node> node, float degrees, Pace pace);

    static Tween Scale(Ref<Node> node, Vec2 to, Pace pace);
    static Tween Scale(Ref<Node> node, float to, Pace pace) { return Scale(node, {to, to}, pace); }
    static Tween Resize(Ref<Node> node, Vec2 to, Pace pace);

    static Tween Fade(Ref<Renderer> renderer, float to, Pace pace);
    static Tween Fade(Ref<Opacity> opacity, float to, Pace pace);
    static Tween Tint(Ref<Renderer> renderer, Color to, Pace pace);

    /// Anything else. The target is the owner of `set`.
    static Tween Value(float from, float to, Pace pace, Callback<float> set);
    static Tween Value(Vec2 from, Vec2 to, Pace pace, Callback<Vec2> set);

    /// Stops the tweens of just this node or component where they are; they do not complete.
    static void StopAll(Ref<const Object> target);

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// There and back again is two rounds.
    Tween Looped(int rounds, Loop loop = Loop::Restart) const;
    Tween In(Timing timing) const;
    Tween InRealTime() const { return In(Timing::Real); }
    Tween OnPhysicsSteps() const;
    /// Gives it another target to be stopped by and to die with.
    Tween TiedTo(const Object& target) const;
    /// A tween that this callback starts takes over the rest of the step, so that a chain loses no time.
    Tween OnComplete(Callback<> callback) const;

    explicit operator bool() const;
    void Stop() const;
    void Pause() const;
    void Resume() const;
    /// Back to the value that it set out from, to run again, delay included.
    void Restart() const;

    /// Lets a routine `co_await` it: until it has completed or been stopped.
    operator Wait() const;

private:
    friend class Tweens;

    template <class Field>
    Tween With(Field LiveTween::*field, Field value) const;

    Ref<LiveTween> live;
};

}  // namespace ember
