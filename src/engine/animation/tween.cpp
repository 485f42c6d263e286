/*
 * Implements the handle to a running tween. Its setters write single fields of the LiveTween
 * through a weak reference and return the handle for chaining; once the tween is gone they do
 * nothing. Tweens owns the tweens and reads these fields as it steps them.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tweens.h"

namespace ember {

Pace PerSecond(float speed) {
    Pace pace(speed);
    pace.isSpeed = true;
    return pace;
}

void Tween::StopAll(Ref<const Object> target) { Tweens::Get().StopAll(target.Get()); }

template <class Field>
Tween Tween::With(Field LiveTween::*field, Field value) const {
    if (live) (*live).*field = std::move(value);
    return *this;
}

Tween Tween::Eased(Ease ease) const { return With(&LiveTween::ease, ease); }

Tween Tween::Delayed(float seconds) const { return With(&LiveTween::delay, seconds); }

Tween Tween::Looped(int rounds, Loop loop) const {
    // A negative count means no end and 0 counts as one round: -5 becomes kForever, 0 becomes 1.
    return With(&LiveTween::rounds, rounds < 0 ? kForever : std::max(rounds, 1)).With(&LiveTween::loop, loop);
}

Tween Tween::In(Timing timing) const { return With(&LiveTween::timing, timing); }

Tween Tween::OnPhysicsSteps() const { return With(&LiveTween::onPhysicsSteps, true); }

Tween Tween::TiedTo(const Object& target) const {
    if (live) live->SetTarget(target);
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With(&LiveTween::onComplete, std::move(callback));
}

Tween::operator bool() const { return live && !live->IsOver(); }

void Tween::Stop() const { With(&LiveTween::isStopped, true); }

void Tween::Pause() const { With(&LiveTween::isPaused, true); }

void Tween::Resume() const { With(&LiveTween::isPaused, false); }

void Tween::Restart() const {
    if (!*this) return;
    live->elapsed = 0;
    live->isPaused = false;
    // There is no course until the delay has passed, and then nothing has changed yet. An existing
    // course is kept, so the tween runs again from its first starting value.
    if (live->course) live->course->show(0);
}

Tween::operator Wait() const {
    // The copied handle is weak, so waiting does not keep the tween alive.
    return Until([tween = *this] { return !tween; });
}

}  // namespace ember
