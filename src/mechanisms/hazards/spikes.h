#pragma once

#include "engine/script.h"

namespace ember {

class Animator;
class Body;

/// A row of spikes that pop one after another, a fifth of a second apart: first two seconds after the row
/// is made, and then three seconds after each last pop.
class SprikesUpDown final : public Component {
public:
    /// Each pops on its trigger "Down".
    std::vector<Ref<Animator>> animators;
    /// The row runs.
    bool isMove = false;

    static void Describe(Schema<SprikesUpDown>& schema);

private:
    void OnCreate() override;
    /// Its round ends when it is disabled, and does not start again.
    void OnDisable() override { StopRoutines(); }

    Routine Pop(float firstWait);
};

/// A spike that hangs still until a hero comes under it, then drops and breaks on whatever it meets.
class SpikesFalling final : public Component {
public:
    Ref<Body> body2D;
    /// The gravity scale once it falls.
    float gravityValue = 1;
    bool falling = false;

    static void Describe(Schema<SpikesFalling>& schema);

    void DesTroyEnemy() { node->Destroy(); }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& hit) override;
};

}  // namespace ember
