/*
 * Moves one clip at a time through its length, stopping at each event so that it is called with
 * the pose of its own time. Poses and events can both run scripts that start, move or halt a clip
 * in the middle of a step. Each of these raises `take`, and a step that finds the number changed
 * gives up without touching the newer state.
 */
#include "engine/animation/clip_runner.h"

namespace ember {

const Clip* ClipRunner::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

const Clip& ClipRunner::ClipNamed(std::string_view name) const {
    const Clip* clip = FindClip(name);
    if (!clip) throw Fault("'{}' has no clip or state '{}'", node->Path(), name);
    return *clip;
}

void ClipRunner::Begin(const Clip& clip) {
    // `current` is not cleared again, so this happens once, before a clip of this runner has
    // changed anything.
    if (!current) std::ranges::for_each(clips, &Clip::Settle);
    current = &clip;
    isPlaying = true;
    Seek(0);
}

void ClipRunner::Seek(float time) {
    if (!current) return;
    ++take;
    time = std::clamp(time, 0.0f, current->length);
    // An event exactly at `time` is still to come, and is called by the next step.
    nextEvent =
        std::ranges::lower_bound(current->events, time, {}, &Clip::Event::time) - current->events.begin();
    Show(time);
}

void ClipRunner::Run(double seconds) {
    if (!isPlaying || seconds <= 0) return;
    const Clip& clip = *current;
    double goal = elapsed + seconds * clip.speed;
    // With a loop of length 1 at 0.9, a step of 0.3 s at speed 1 has the goal 1.2: it runs to 1,
    // then on to 0.2. The tolerance lets a sum that falls just short of the end count as the end.
    for (; goal >= clip.length - Time::kTolerance; goal -= clip.length) {
        if (!RunTo(clip.length)) return;
        if (!clip.loops) {
            // Halted first, so that `OnClipEnd` can begin another clip without having it stopped
            // again.
            Halt();
            return OnClipEnd((goal - clip.length) / clip.speed);
        }
        nextEvent = 0;
    }
    // The tolerance can leave the goal slightly below 0 after a round.
    RunTo(std::max(goal, 0.0));
}

bool ClipRunner::RunTo(double time) {
    const unsigned thisTake = take;
    const std::vector<Clip::Event>& events = current->events;
    while (nextEvent < events.size() && events[nextEvent].time <= time + Time::kTolerance) {
        // Counted on before the call, so that the event is not repeated if the step is broken off
        // there.
        const Clip::Event& event = events[nextEvent++];
        if (!Show(event.time)) return false;
        // Disabling the component alone raises no `take`, so it is noticed by comparing. A runner
        // that was not running before can still be moved on by a script.
        const bool wasRunning = IsRunning();
        event.call.CallGuarded();
        if (take != thisTake || (wasRunning && !IsRunning())) return false;
    }
    return Show(time);
}

bool ClipRunner::Show(double time) {
    const auto isWanted = [this, thisTake = take] { return take == thisTake; };
    // Set before the pose is shown, or it would undo the time of a script that seeks meanwhile.
    elapsed = time;
    current->Sample(time, isWanted);
    return isWanted();
}

void ClipRunner::Halt() {
    ++take;
    isPlaying = false;
}

void ClipRunner::OnDisable() {
    if (!node->IsActiveInScene()) Halt();
}

}  // namespace ember
