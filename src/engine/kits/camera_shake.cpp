/*
 * Adds up fading sine swings into one offset for a camera. `Shake` stores a tremor with its start
 * time, `Play` does so for a named preset, and `Offset` works out the sum from the time alone,
 * changing nothing.
 */
#include "engine/kits/camera_shake.h"

#include "engine/core/time.h"

namespace ember {

void Tremor::Describe(Schema<Tremor>& schema) {
    schema.Field("duration", &Tremor::duration)
        .Field("strength", &Tremor::strength)
        .Field("frequency", &Tremor::frequency);
}

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Field("presets", &CameraShake::presets).Operation("Play", &CameraShake::Play);
}

void CameraShake::Shake(const Tremor& tremor) {
    // Finished tremors are cleared only when a new one starts, so `Offset` has to skip them
    // itself.
    std::erase_if(running, [](const Running& old) { return Time::Now() - old.start >= old.tremor.duration; });
    running.push_back({tremor, Time::Now()});
}

void CameraShake::Play(const std::string& preset) {
    const auto found = presets.find(preset);
    if (found == presets.end()) throw Fault("unknown shake '{}'", preset);
    Shake(found->second);
}

Vec2 CameraShake::Offset() const {
    // The axes swing out of step, so that the path does not repeat.
    constexpr float kSidewaysPace = 0.73f;
    Vec2 offset;
    for (const auto& [tremor, start] : running) {
        const float age = Time::Now() - start;
        // This also keeps a duration of 0 from reaching the division below.
        if (age >= tremor.duration) continue;
        const float phase = 2 * kPi * tremor.frequency * age;
        // Fades evenly to nothing: strength 0.4 over 2 seconds leaves 0.3 after half a second.
        const float reach = tremor.strength * (1 - age / tremor.duration);
        offset += Vec2{std::sin(phase * kSidewaysPace), -std::sin(phase)} * reach;
    }
    return offset;
}

}  // namespace ember
