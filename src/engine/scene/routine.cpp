/*
 * Tells when a wait is over and steps a coroutine, innermost routine first, until something still
 * has to wait.
 */
#include "engine/scene/routine.h"

namespace ember {
namespace {

double NowOn(Timing timing) { return timing == Timing::Game ? Time::Now() : Time::RealNow(); }

}  // namespace

Wait::Wait(Timing counted, float seconds)
    : timing(counted), deadline(NowOn(counted) + seconds - Time::kTolerance), firstFrame(Time::Frame() + 1) {}

bool Wait::IsOver() const {
    return condition ? condition() : Time::Frame() >= firstFrame && NowOn(timing) >= deadline;
}

bool Routine::Advance(const bool& stopped) {
    promise_type& promise = handle.promise();
    while (!stopped) {
        if (promise.inner) {
            if (!promise.inner->Advance(stopped)) return false;
            promise.inner.reset();
            continue;
        }
        if (!promise.wait.IsOver()) return false;
        // Cleared before resuming: if the coroutine next awaits an inner routine, no new wait is
        // set, and the old condition would be asked again once that routine ends.
        promise.wait = {};
        handle.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        if (handle.done()) return true;
    }
    return false;
}

}  // namespace ember
