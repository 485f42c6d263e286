#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/data/schema.h"

namespace ember {

/// What the clip player, the animator and the timeline share: some clips, of which one at a time runs.
/// Disabling it freezes the clip until it is enabled again; deactivating its node ends the clip.
class ClipRunner : public Component {
public:
    static void Describe(Schema<ClipRunner>& schema) {
        schema.Field("timing", &ClipRunner::timing).Field("speed", &ClipRunner::speed);
    }

    Timing timing = Timing::Game;
    float speed = 1;

    /// A clip has been started, and has not come to its end.
    bool IsPlaying() const { return isPlaying; }
    /// Of the clip that was started last: its name, the time in it, and its length.
    std::string_view CurrentClip() const { return current ? std::string_view(current->name) : ""; }
    float Elapsed() const { return elapsed; }
    float Length() const { return current ? current->length : 0; }

protected:
    ClipRunner() = default;

    const Clip* FindClip(std::string_view name) const;
    /// The same, but a missing one is a `Fault`.
    const Clip& ClipNamed(std::string_view name) const;

    /// Shows the first frame at once. The events at time 0 come with the first step.
    void Begin(const Clip& clip);
    /// Jumps to a time and shows it, passing over the events before it.
    void Seek(float time);
    /// Moves on by some seconds and calls the events on the way, each with the pose of its time.
    void Run(double seconds);
    /// Leaves the pose as it is.
    void Halt();

    float StepSeconds() const { return DeltaOf(timing) * speed; }
    /// The clip has run out, with that much of the step to spare.
    virtual void OnClipEnd(double /*spareSeconds*/) {}
    void OnDisable() override;

    /// Filled in `OnLoad`, and never changed after it.
    std::vector<Clip> clips;

private:
    void OnAnimate() override { Run(StepSeconds()); }
    /// Both are false when scripts have meanwhile stopped the clip, or started or moved it.
    bool RunTo(double time);
    bool Show(double time);

    const Clip* current = nullptr;
    double elapsed = 0;
    size_t nextEvent = 0;
    /// Counts the starts, jumps and halts, so that a step can tell when it has been overtaken.
    unsigned take = 0;
    bool isPlaying = false;
};

}  // namespace ember
