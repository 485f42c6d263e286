#pragma once

#include "engine/audio/sound.h"
#include "engine/script.h"

namespace ember {

class Animator;
class AudioSource;

/// A spring pad that throws a hero who lands on it.
class Bounce final : public Component {
public:
    /// The hero's impulse.
    float jumpHeight = 30;
    Sound bounceSfx;
    Ref<Animator> myAnim;
    bool boingBuzz = false;
    Ref<AudioSource> audioSource;

    static void Describe(Schema<Bounce>& schema);

    /// Buzzes for a fifth of a second.
    void BoingVibration();

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// An updraft: whatever falls into it rises at a steady speed and loses its sideways speed, step after step;
/// a hero can still steer out, since he sets his own speed again before each step.
class phanLuc final : public Component {
public:
    Vec2 lift{0, 3};

    static void Describe(Schema<phanLuc>& schema) { schema.Field("lift", &phanLuc::lift); }

private:
    void OnTriggerEnter(Collider& other) override { Lift(other); }
    void OnTriggerStay(Collider& other) override { Lift(other); }
    void Lift(const Collider& other) const;
};

}  // namespace ember
