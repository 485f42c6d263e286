/*
 * Turns a kind of feedback into a rumble of fixed strength and length. Play looks the kind up in a
 * table, notes it in the history and passes the pulse to the motor if there is one. The motor owns
 * the SDL haptic subsystem and device, and does nothing when no device could be opened.
 */
#include "platform/haptics.h"

#include <SDL.h>

#include <array>

namespace ember {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

// Indexed by the value of HapticKind, so the rows must follow the enumeration's order, with None
// last to give the size. Success is 1 and finds 0.6 for 120 ms.
constexpr std::array<Pulse, static_cast<size_t>(HapticKind::None)> kPulses{{
    {0.3f, 20},   // Selection
    {0.6f, 120},  // Success
    {0.8f, 180},  // Warning
    {1.0f, 300},  // Failure
    {0.3f, 40},   // LightImpact
    {0.6f, 60},   // MediumImpact
    {1.0f, 100},  // HeavyImpact
    {1.0f, 30},   // RigidImpact
    {0.3f, 120},  // SoftImpact
}};

}  // namespace

/// The system's first haptic device, if it has one.
class Haptics::Motor {
public:
    Motor() : isStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (isStarted && SDL_NumHaptics() > 0) device = SDL_HapticOpen(0);
        // SDL plays a rumble only on a device that was prepared for it.
        if (device) SDL_HapticRumbleInit(device);
    }
    // The device must be closed before its subsystem, which is given back only if it was started.
    ~Motor() {
        if (device) SDL_HapticClose(device);
        if (isStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(Pulse pulse) {
        if (device) SDL_HapticRumblePlay(device, pulse.strength, pulse.milliseconds);
    }

private:
    bool isStarted;
    SDL_Haptic* device = nullptr;
};

Haptics::Haptics(bool useMotor) : motor(useMotor ? std::make_unique<Motor>() : nullptr) {}

// Defined here, where Motor is complete, as the unique_ptr needs to delete it.
Haptics::~Haptics() = default;

void Haptics::Play(HapticKind kind) {
    const auto index = static_cast<size_t>(kind);
    // None equals the table's size, so it stops here and does not enter the history either.
    if (index >= kPulses.size()) return;
    Get().played.Add(kind);
    if (Get().motor) Get().motor->Play(kPulses[index]);
}

}  // namespace ember
