#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/current.h"

namespace ember {

/// The way that a tween goes.
struct Course {
    float length;
    /// Puts the target at a share of the way, which may lie outside 0..1.
    std::function<void(float share)> show;
};

/// What a `Tween` is the handle of.
struct LiveTween final : Object {
    void SetTarget(const Object& object);
    bool IsOver() const;
    /// Returns the seconds that it had no use for, if this step brought it to its end.
    std::optional<double> Advance(double seconds);

    Ref<const Object> target;
    /// The target again, if it is of that kind.
    Ref<Node> node;
    Ref<const Component> component;
    /// Called at the first step, when the value to set out from is known.
    std::function<Course()> plan;
    std::optional<Course> course;

    Pace pace;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int rounds = 1;
    Loop loop = Loop::Restart;
    Timing timing = Timing::Game;
    bool onPhysicsSteps = false;
    Callback<> onComplete;

    double elapsed = 0;
    bool isPaused = false;
    bool isStopped = false;

private:
    double RoundSeconds() const;
    void Show(int round, float progress);
};

/// Runs all tweens, in the order in which they were started.
class Tweens : public Current<Tweens> {
public:
    Tween Start(const Object& target, Pace pace, std::function<Course()> plan);
    void StopAll(const Object* target);

    void RunPhysicsStep() { Run(true); }
    void RunFrame();

private:
    void Run(bool inPhysicsStep);
    void Advance(LiveTween& tween, double seconds, int legsBefore);

    std::vector<std::unique_ptr<LiveTween>> tweens;
};

}  // namespace ember
