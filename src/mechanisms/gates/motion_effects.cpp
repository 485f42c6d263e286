/*
 * Each component keeps the position seen last and turns the change since then into a volume or an
 * angle. `last` is taken afresh on enabling, so a move made while disabled is neither heard nor
 * rolled.
 */
#include "mechanisms/gates/motion_effects.h"

#include "engine/audio/audio_source.h"

namespace ember {

void Rumble::Describe(Schema<Rumble>& schema) {
    schema.Field("fullSpeed", &Rumble::fullSpeed).Link("audioSource", &Rumble::audioSource);
}

void Rumble::OnCreate() {
    if (!audioSource) audioSource = node->Get<AudioSource>();
}

void Rumble::OnFrame() {
    const Vec2 now = node->Position();
    const float step = Time::Delta();
    // Moving 0.02 units in 0.02 seconds is 1 unit a second, half volume at a `fullSpeed` of 2. A
    // step of 0 gives silence instead of a division by zero.
    audioSource->volume = step > 0 ? std::min(1.0f, Distance(now, last) / step / fullSpeed) : 0;
    last = now;
}

void Roll::Describe(Schema<Roll>& schema) {
    schema.Link("follow", &Roll::follow).Field("radius", &Roll::radius);
}

void Roll::OnFrame() {
    const float now = follow->Position().y;
    // The links over the top run left as the platform that it follows sinks.
    node->SetLocalRotation(node->LocalRotation() - ToDegrees((now - last) / radius));
    last = now;
}

}  // namespace ember
