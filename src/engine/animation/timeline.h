#pragma once

#include "engine/animation/clip_runner.h"
#include "engine/scene/action.h"

namespace ember {

/// A cut scene: one long clip, whose events are its cues and signals.
class Timeline final : public ClipRunner {
public:
    static void Describe(Schema<Timeline>& schema);

    /// Raised at the end, and by `Stop`; not when the node is deactivated or destroyed.
    Action<> stopped;

    /// From the start.
    void Play() { Begin(clips.front()); }
    void Stop();

private:
    void OnLoad() override { clips.emplace_back("", clip, *node); }
    void OnEnable() override;
    void OnClipEnd(double) override { stopped.Raise(); }

    Data clip;
    bool autoPlay = false;
};

}  // namespace ember
