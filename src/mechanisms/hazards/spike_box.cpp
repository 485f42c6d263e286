/*
 * Drives the spike box as an endless cycle of wait, turn and slide, with the sounds kept in a
 * separate listener. `WaitToTurn` starts a delay, the delay plays the turn, and the end of that
 * animation moves the spikes and calls `WaitToTurn` for the opposite direction. The cycle
 * therefore hangs on the animation's completion: a rig without "rotate_in" or "rotate_out" brings
 * it to a halt there. `SkeletonSounds` hears the same completions through the skeleton's own
 * event.
 */
#include "mechanisms/hazards/spike_box.h"

#include "engine/animation/tween.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"

namespace ember {
namespace {

/// The pair of the top and the bottom; every other group moves with the sides.
bool IsTopOrBottom(size_t index) { return index == 0 || index == 2; }

}  // namespace

void BoxSpikeRotateController::Describe(Schema<BoxSpikeRotateController>& schema) {
    schema.Field("typeShowSpike", &BoxSpikeRotateController::typeShowSpike)
        .Link("boxSkeleton", &BoxSpikeRotateController::boxSkeleton)
        .Link("listParentSpike", &BoxSpikeRotateController::listParentSpike)
        .Field("speedSpikeMove", &BoxSpikeRotateController::speedSpikeMove)
        .Field("scaleTimeAnimShowSpike", &BoxSpikeRotateController::scaleTimeAnimShowSpike)
        .Field("scaleTimeAnimHideSpike", &BoxSpikeRotateController::scaleTimeAnimHideSpike)
        .Field("delayTimePlayNextAnimShowSpike", &BoxSpikeRotateController::delayTimePlayNextAnimShowSpike)
        .Field("delayTimePlayNextAnimHideSpike", &BoxSpikeRotateController::delayTimePlayNextAnimHideSpike)
        .Field("posYParentSpikeHide", &BoxSpikeRotateController::posYParentSpikeHide)
        .Field("delayTimeBetweenSpike", &BoxSpikeRotateController::delayTimeBetweenSpike)
        .Field("isAndTopBottomFirst", &BoxSpikeRotateController::isAndTopBottomFirst)
        .Field("isOrTopBottomFirst", &BoxSpikeRotateController::isOrTopBottomFirst);
}

void BoxSpikeRotateController::OnCreate() {
    // Groups start hidden, except in the pattern that keeps a pair out. There a false
    // `isAndTopBottomFirst` puts the sides, 1 and 3, at 0 and the top and bottom at
    // `posYParentSpikeHide`.
    for (size_t i = 0; i < listParentSpike.size(); ++i) {
        const bool out =
            typeShowSpike == TypeShowSpike::TopBottomAndLeftRight && IsTopOrBottom(i) == isAndTopBottomFirst;
        listParentSpike[i]->SetLocalPosition({0, out ? 0 : posYParentSpikeHide});
    }
    Start(WaitForSkeleton());
}

Routine BoxSpikeRotateController::WaitForSkeleton() {
    while (!boxSkeleton) co_await NextFrame();
    // The idle loop needs no follow-up, so its callback is empty; the cycle is started separately
    // below.
    PlayAnimation("idle", true, 1, {});
    WaitToTurn(true);
}

float BoxSpikeRotateController::Wait(float delay) const {
    if (typeShowSpike != TypeShowSpike::Sequence) return delay;
    // Four groups with a stagger of 0.5 seconds turn a wait of 3 into 5. The last group sets off
    // after 1.5, well before the next turn.
    return delay + delayTimeBetweenSpike * static_cast<float>(listParentSpike.size());
}

void BoxSpikeRotateController::WaitToTurn(bool out) {
    // The wait belongs to the turn that follows it, so the show delay is spent with the spikes in
    // and the hide delay with them out.
    Delay(Wait(out ? delayTimePlayNextAnimShowSpike : delayTimePlayNextAnimHideSpike), [this, out] {
        const Callback<> then{this, [this, out] {
                                  MoveSpikes(out);
                                  WaitToTurn(!out);
                              }};
        PlayAnimation(out ? "rotate_in" : "rotate_out", false,
                      out ? scaleTimeAnimShowSpike : scaleTimeAnimHideSpike, then);
    });
}

void BoxSpikeRotateController::PlayAnimation(const std::string& name, bool loop, float speed,
                                             Callback<> then) {
    if (!boxSkeleton->HasAnimation(name)) return;
    boxSkeleton->Play(name, {.loop = loop, .speed = speed, .onComplete = std::move(then)});
}

void BoxSpikeRotateController::MoveSpikes(bool out) {
    // A slide still running or waiting from the last turn would pull the same group toward the
    // other end.
    StopSlides();
    switch (typeShowSpike) {
        case TypeShowSpike::All:
        case TypeShowSpike::Sequence: {
            const float stagger = typeShowSpike == TypeShowSpike::Sequence ? delayTimeBetweenSpike : 0;
            // With a stagger of 0.5 the groups leave at 0, 0.5, 1 and 1.5 seconds; for `All` the
            // factor is 0 and they leave together.
            for (size_t i = 0; i < listParentSpike.size(); ++i)
                Slide(i, out, stagger * static_cast<float>(i));
            break;
        }
        case TypeShowSpike::TopBottomAndLeftRight:
            // Showing and hiding alike swap the pairs, so that one of them is always out.
            for (size_t i = 0; i < listParentSpike.size(); ++i)
                Slide(i, IsTopOrBottom(i) != isAndTopBottomFirst);
            // Flipped after the loop, which compares each group with the old value. From false,
            // groups 0 and 2 slide out, 1 and 3 slide in, and the flag becomes true.
            isAndTopBottomFirst = !isAndTopBottomFirst;
            break;
        case TypeShowSpike::TopBottomOrLeftRight:
            Slide(isOrTopBottomFirst ? 0 : 1, out);
            Slide(isOrTopBottomFirst ? 2 : 3, out);
            // The pair changes only once it has been drawn in, so that the groups sent out are the
            // same ones fetched back.
            if (!out) isOrTopBottomFirst = !isOrTopBottomFirst;
            break;
    }
}

void BoxSpikeRotateController::StopSlides() {
    for (const Ref<Node>& group : listParentSpike) Tween::StopAll(group);
}

void BoxSpikeRotateController::Slide(size_t index, bool out, float delay) {
    // One pattern names groups 0 to 3 outright, so a box with fewer groups skips the absent ones.
    if (index >= listParentSpike.size()) return;
    const float to = out ? 0 : posYParentSpikeHide;
    // The tween is given a speed, not a duration: at 1 unit a second the default 0.75 units take
    // 0.75 seconds.
    Tween::LocalMoveY(listParentSpike[index], to, PerSecond(speedSpikeMove)).Delayed(delay);
}

void SkeletonSounds::OnCreate() {
    if (const Ref<Skeleton> skeleton = node->Get<Skeleton>())
        skeleton->onComplete.Add({this, &SkeletonSounds::Hear});
}

void SkeletonSounds::Hear(const std::string& animation) {
    // Animations without an entry, such as a looping idle, end in silence.
    if (const auto sound = sounds.find(animation); sound != sounds.end()) PlaySound(sound->second);
}

}  // namespace ember
