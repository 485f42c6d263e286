#pragma once

#include "engine/input/axes.h"
#include "engine/physics/physics.h"
#include "engine/script.h"

namespace ember {

/// The figure of the scene "Showcase". It obeys the on-screen controls, and logs what happens to it.
class Mascot final : public Component {
public:
    static void Describe(Schema<Mascot>& schema) { schema.Operation("Note", &Mascot::Note); }

    void Note(const std::string& what) { Log::Info("mascot: {}", what); }

private:
    void OnStart() override { Note("ready"); }
    void OnDestroy() override { Note("gone"); }

    void OnFrame() override {
        Vec2& velocity = node->Get<Body>()->velocity;
        const float steering = Axes::Value("Horizontal");
        if (steering != std::exchange(lastSteering, steering))
            Note(steering < 0 ? "left" : steering > 0 ? "right" : "still");
        velocity.x = 5 * steering;
        if (!Axes::WasPressed("Jump")) return;
        velocity.y = 12.5f;
        Note("jump");
    }

    float lastSteering = 0;
};

}  // namespace ember
