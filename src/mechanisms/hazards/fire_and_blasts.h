#pragma once

#include "engine/script.h"

namespace ember {

/// A bomb that goes off at the first touch of anything but a magnet's pull: its blast shows, it is gone a
/// second later, and it never goes off again.
class Bomb final : public Component {
public:
    Ref<Node> bombParticle;
    Ref<Node> img;
    Ref<Collider> collider2D;
    bool isExploy = false;

    static void Describe(Schema<Bomb>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A flame that burns for good, or flares and dies down every `time` seconds.
class Torch final : public Component {
public:
    bool isAuto = false;
    float time = 2;
    /// What the next toggle sets.
    bool status = true;
    Ref<Node> fireParticle;
    Ref<Collider> collider2D;

    static void Describe(Schema<Torch>& schema);

private:
    void OnCreate() override;

    Routine Flicker();
    void SetBurning(bool burning);
};

}  // namespace ember
