#pragma once

#include <memory>

#include "engine/core/current.h"
#include "engine/core/history.h"

namespace ember {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

/// Feedback that the player feels, on a machine that has a motor for it.
class Haptics : public Current<Haptics> {
public:
    explicit Haptics(bool useMotor);
    ~Haptics();

    static void Play(HapticKind kind);
    /// With or without a motor.
    static const std::deque<HapticKind>& Played() { return Get().played.Entries(); }

private:
    class Motor;

    std::unique_ptr<Motor> motor;
    History<HapticKind> played;
};

}  // namespace ember
