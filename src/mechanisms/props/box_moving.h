#pragma once

#include "engine/script.h"

namespace ember {

class AudioSource;
class Body;
class TargetBoxDetech;

/// A box that heroes push from the side. A hero on top of it drives it against the stick, as a log rolls
/// under the feet, while he also stands on solid ground; it rumbles while a hero touches it.
class BoxMoving final : public Component {
public:
    Ref<AudioSource> audioSource;
    /// The box's height at the last hero contact.
    float BoxPosY = 0;
    /// A hero stands on it.
    bool checkUp = false;
    /// A hero or a hand touches it.
    bool isPlayerCollision = false;
    Ref<Node> player;
    Ref<Body> rigidBody;
    float speed = 7000;
    /// The ground detector of the hero on top of it.
    Ref<TargetBoxDetech> targetBoxDetech;

    static void Describe(Schema<BoxMoving>& schema) { schema.Field("speed", &BoxMoving::speed); }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    void Roll();
    void Rumble();
};

}  // namespace ember
