#pragma once

#include "engine/script.h"

namespace ember {

class Animator;
class Body;
class CameraShake;

/// A rock that hangs until a hero passes below, trembles for a while, and falls; its underside kills on the
/// way down, it thuds on every landing, and the camera shakes when it first meets the ground.
class FallingRock final : public Component {
public:
    Ref<Body> rb2;
    /// What kills while it falls; hidden until then.
    Ref<Node> boxTrigger;
    Ref<Animator> animator;
    /// Seconds of trembling.
    float timeDelayFalling = 3;
    /// The level camera's, when left unset.
    Ref<CameraShake> shakePro;
    /// Its landings are heard.
    bool canSFX = false;

    static void Describe(Schema<FallingRock>& schema);

    void StartFalling();
    void ShakeCam();

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& hit) override;

    Routine Fall();
};

/// The stretch below a rock where a hero sets it off, once.
class TriggerRock final : public Component {
public:
    Ref<FallingRock> falling;

    static void Describe(Schema<TriggerRock>& schema) { schema.Link("falling", &TriggerRock::falling); }

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Rides under a falling rock and shakes the camera when it first meets the ground.
class TriggerRockTargetPlayer final : public Component {
public:
    Ref<FallingRock> falling;

    static void Describe(Schema<TriggerRockTargetPlayer>& schema) {
        schema.Link("falling", &TriggerRockTargetPlayer::falling);
    }

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
