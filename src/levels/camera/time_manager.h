#pragma once

#include "frame/singleton.h"

namespace ember {

/// Slow motion, and the climb back to full speed in real time, which a pause holds.
class TimeManager final : public SceneSingleton<TimeManager> {
public:
    bool isPause = false;
    float slowdownFactor = 0.5f;
    /// The real seconds in which the time scale climbs from 0 to 1.
    float slowdownLength = 1;

    static void Describe(Schema<TimeManager>& schema);

    /// Slows game time and the physics step alike.
    void DoSlomotion(float scale);
    void DoSlomotion() { DoSlomotion(slowdownFactor); }
    void SetTimeScale(float value);
    void DoNormal() { SetTimeScale(1); }
    void SetPause(bool value) { isPause = value; }

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace ember
