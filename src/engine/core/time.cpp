/*
 * Turns the real length of a frame into game time and a debt of fixed physics steps, which
 * `BeginFrame` adds to and `BeginPhysicsStep` then pays off.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/math.h"

namespace ember {

void Time::SetScale(float scale) { Get().scale = std::max(scale, 0.0f); }

void Time::SetPhysicsStep(float seconds) { Get().physicsStep = std::max(seconds, 0.0001f); }

float Time::PhysicsStepProgress() { return Clamp01(Get().owedToPhysics / PhysicsStep()); }

void Time::SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate = std::max(framesPerSecond, 1); }

void Time::BeginFrame(double realSeconds) {
    // The cap comes before the scale: a frame of 0.25 seconds at scale 2 counts as 0.2.
    const double gameSeconds = isSuspended ? 0 : std::min<double>(realSeconds, kMaxFrameTime) * scale;
    ++frame;
    realDelta = realSeconds;
    realNow += realSeconds;
    delta = gameSeconds;
    now += gameSeconds;
    owedToPhysics += gameSeconds;
}

bool Time::BeginPhysicsStep() {
    // The call that returns false also switches `Delta` back to the frame's length, so a loop has
    // to run until then.
    inPhysicsStep = delta > 0 && owedToPhysics >= physicsStep;
    if (inPhysicsStep) {
        owedToPhysics -= physicsStep;
        ++physicsStepCount;
    }
    return inPhysicsStep;
}

}  // namespace ember
