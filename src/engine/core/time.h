#pragma once

#include <cstdint>

#include "engine/core/current.h"

namespace ember {

/// Game time, which the time scale slows down or stops, and real time, which always runs. All in seconds.
class Time : public Current<Time> {
public:
    static constexpr float kDefaultPhysicsStep = 0.02f;
    /// After a longer frame the game falls behind rather than leaps.
    static constexpr float kMaxFrameTime = 0.1f;
    /// Keeps what is due after a whole number of steps from coming one later through rounding.
    static constexpr double kTolerance = 1e-5;

    /// Since the launch.
    static double Now() { return Get().now; }
    static double RealNow() { return Get().realNow; }
    static std::int64_t Frame() { return Get().frame; }

    /// The length of this frame in game time; inside a physics step, the length of that step.
    static float Delta() { return Get().inPhysicsStep ? PhysicsStep() : Get().delta; }
    static float RealDelta() { return Get().realDelta; }

    /// A new scale counts from the next frame.
    static float Scale() { return Get().scale; }
    static void SetScale(float scale);
    /// Stops game time whatever the scale, while something that is not the game has the screen.
    static void SetSuspended(bool suspended) { Get().isSuspended = suspended; }
    static float PhysicsStep() { return Get().physicsStep; }
    static void SetPhysicsStep(float seconds);

    /// How many physics steps have begun, and the share of the next one that has already passed.
    static std::int64_t PhysicsStepCount() { return Get().physicsStepCount; }
    static float PhysicsStepProgress();

    /// The frames a second that the window's loop holds.
    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond);
    static bool IsVerticalSyncOn() { return Get().verticalSync; }
    static void SetVerticalSync(bool on) { Get().verticalSync = on; }

    void BeginFrame(double realSeconds);
    /// True for as long as this frame owes another physics step.
    bool BeginPhysicsStep();

private:
    double now = 0;
    double realNow = 0;
    double owedToPhysics = 0;
    std::int64_t frame = 0;
    std::int64_t physicsStepCount = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsStep = kDefaultPhysicsStep;
    int targetFrameRate = 60;
    bool verticalSync = true;
    bool isSuspended = false;
    bool inPhysicsStep = false;
};

/// Which of the two times something counts.
enum class Timing { Game, Real };

inline float DeltaOf(Timing timing) { return timing == Timing::Game ? Time::Delta() : Time::RealDelta(); }

}  // namespace ember
