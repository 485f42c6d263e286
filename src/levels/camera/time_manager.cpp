/*
 * Drops the time scale on request and lets it climb back to 1 a little each frame, while pause
 * events hold that climb.
 */
#include "levels/camera/time_manager.h"

#include "frame/events.h"

namespace ember {

void TimeManager::Describe(Schema<TimeManager>& schema) {
    schema.Field("slowdownFactor", &TimeManager::slowdownFactor)
        .Field("slowdownLength", &TimeManager::slowdownLength)
        .Operation("DoNormal", &TimeManager::DoNormal);
}

void TimeManager::DoSlomotion(float scale) {
    Time::SetScale(scale);
    Time::SetPhysicsStep(scale * Time::kDefaultPhysicsStep);
}

void TimeManager::SetTimeScale(float value) { Time::SetScale(value); }

void TimeManager::OnEnable() {
    ListenWhileEnabled(this, EventID::PauseGame, [this] { isPause = true; });
    ListenWhileEnabled(this, EventID::ContinueGame, [this] { isPause = false; });
}

void TimeManager::OnFrame() {
    if (isPause) return;
    // Real time drives the climb because game time is itself slowed: from 0.05, with a length of
    // 1, it takes 0.95 real seconds.
    Time::SetScale(Clamp01(Time::Scale() + Time::RealDelta() / slowdownLength));
}

}  // namespace ember
