/*
 * Plays a rig's animations on a scene object and tells listeners of events and endings. `Play`
 * adds a playback to a short list, `OnAnimate` moves them all on and then announces what the
 * newest has passed, and `Draw` makes a fresh `RigPose` from the list. `playCount` goes up when
 * the playback or the rig changes, which is how `Announce` notices that a callback has stepped in.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/graphics/painter.h"
#include "engine/scene/registry.h"

namespace ember {
namespace {

/// A script may play anew every frame; beyond this many, the oldest blend is cut short.
constexpr size_t kMaxPlaybacks = 4;
/// Lets an animation end on the frame that its length names, whatever the rounding.
constexpr double kSlackSeconds = 1e-4;

}  // namespace

void Skeleton::Describe(Schema<Skeleton>& schema) {
    schema.Include<Renderer>()
        .Field("rig", &Skeleton::rig)
        .Field("skins", &Skeleton::skins)
        .Field("animation", &Skeleton::animation)
        .Field("loop", &Skeleton::loop)
        .Field("startTime", &Skeleton::startTime)
        .Field("speed", &Skeleton::speed)
        .Field("timing", &Skeleton::timing)
        .Operation("Play", &Skeleton::PlayOnce)
        .Operation("Loop", &Skeleton::Loop);
}

void Skeleton::OnLoad() {
    // Skins without a rig go on to `Wear` too, so that the missing rig is reported.
    if (rig || !skins.empty()) Wear(skins);
    if (!animation.empty()) Play(animation, {.loop = loop, .startTime = startTime});
}

const Rig& Skeleton::RequireRig() const {
    if (!rig) throw Fault("the skeleton has no rig");
    return *rig;
}

void Skeleton::SetRig(const std::string& name, const std::vector<std::string>& worn) {
    const Rig& other = Rig::Named(name);
    // Both lookups may throw, so they come before the rig, skins and playbacks are touched.
    outfit = &other.OutfitOf(worn);
    rig = &other;
    skins = worn;
    animation.clear();
    // The playbacks point to animations of the old rig, whose channels are numbered by its own
    // layout.
    playbacks.clear();
    ++playCount;
}

void Skeleton::Wear(const std::vector<std::string>& worn) {
    outfit = &RequireRig().OutfitOf(worn);
    skins = worn;
}

void Skeleton::Play(const std::string& name, PlayOptions options) {
    const RigAnimation* found = RequireRig().FindAnimation(name);
    if (!found) throw Fault("the rig '{}' has no animation '{}'", rig->name, name);
    // There is nothing to blend from if it was never seen.
    if (!IsRunning()) playbacks.clear();
    // An age of 0 means that it has not moved on since it was started, so the new one takes its
    // place instead of blending from it.
    if (!playbacks.empty() && playbacks.back().age == 0) playbacks.pop_back();
    if (playbacks.size() == kMaxPlaybacks) playbacks.erase(playbacks.begin());

    const float start = std::max(options.startTime, 0.0f);
    const RigPlayback playback{found, options.loop, options.speed, start};
    playbacks.push_back(playback);
    animation = name;
    completion = std::move(options.onComplete);
    passesDone = options.loop ? start / found->length : 0;
    // Events before the starting point are skipped, but one exactly there is kept. Starting 2.5
    // seconds into a loop of 1 second gives share 0.5.
    nextEvent = std::ranges::lower_bound(found->events, playback.Share(), {}, &RigAnimation::Event::time) -
                found->events.begin();
    ++playCount;
}

float Skeleton::Duration(const std::string& name) const {
    return HasAnimation(name) ? rig->FindAnimation(name)->length : 0;
}

void Skeleton::OnAnimate() {
    const float seconds = DeltaOf(timing) * speed;
    if (playbacks.empty() || seconds <= 0) return;
    Advance(seconds);
    Announce();
}

void Skeleton::Advance(float seconds) {
    for (RigPlayback& playback : playbacks) {
        playback.time += seconds * playback.speed;
        // A playback's own speed does not change how fast it blends in.
        playback.age += seconds;
    }
    // The oldest goes once the next one had full weight even at the earlier moment that `RigPose`
    // samples for drag. Dropping it sooner would make dragging bones jump.
    while (playbacks.size() > 1 && playbacks[1].Weight(RigPose::kDragSeconds) == 1)
        playbacks.erase(playbacks.begin());
}

// Any callback may play something else, or switch the skeleton off: then what is left waits or is dropped.
void Skeleton::Announce() {
    // A copy, since a callback may change the list.
    const RigPlayback playback = playbacks.back();
    const auto& events = playback.animation->events;
    const double passes = (playback.time + kSlackSeconds) / playback.animation->length;
    // Each turn announces one thing, in order of time. In a loop of 1 second with events at 0.25
    // and 0.75, a step from 0.7 to 1.3 raises the second event, ends the pass, raises the first
    // event and stops.
    for (const unsigned play = playCount; play == playCount && IsRunning() && !IsDoomed();) {
        if (passesDone > 0 && !playback.loops) return;
        if (nextEvent < events.size()) {
            if (passes < passesDone + events[nextEvent].time) return;
            onEvent.Raise(events[nextEvent++].name);
        } else {
            if (passes < passesDone + 1) return;
            // The counters move on before the callbacks run, so that values set by a new `Play`
            // are not overwritten afterwards.
            ++passesDone;
            nextEvent = 0;
            // `completion` may start another animation, and `onComplete` must still name the one
            // that ended.
            const std::string finished = animation;
            completion.CallGuarded();
            onComplete.Raise(finished);
        }
    }
}

Rect Skeleton::BoundsAt(float artScale) const {
    return rig ? Rect{rig->bounds.min * artScale, rig->bounds.max * artScale} : Rect{};
}

void Skeleton::Draw(Painter& painter) const {
    if (outfit && painter.IsOnScreen(BoundsAt(painter.ArtScale())))
        RigPose(*rig, playbacks).Draw(painter, *outfit);
}

void RegisterSkeletons(Registry& registry) { registry.Add<Skeleton>(); }

}  // namespace ember
