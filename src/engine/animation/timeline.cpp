/*
 * Describes Timeline to the schema and controls when its clip starts and stops.
 */
#include "engine/animation/timeline.h"

namespace ember {

void Timeline::Describe(Schema<Timeline>& schema) {
    schema.Include<ClipRunner>()
        .Field("clip", &Timeline::clip)
        .Field("autoPlay", &Timeline::autoPlay)
        .Field("stopped", &Timeline::stopped)
        .Operation("Play", &Timeline::Play)
        .Operation("Stop", &Timeline::Stop);
}

void Timeline::Stop() {
    if (!IsPlaying()) return;
    // Halting comes first, so a listener that calls Play from `stopped` does not have its new run
    // halted.
    Halt();
    stopped.Raise();
}

void Timeline::OnEnable() {
    // A clip that is already playing is not sent back to its start.
    if (autoPlay && !IsPlaying()) Play();
}

}  // namespace ember
