#pragma once

#include "engine/script.h"

namespace ember {

class Body;

/// A lever on a hinge that the heroes push over. The way it leans sends its gate to one end or the other at
/// one unit a second, or, without a gate, turns its mirror upright or flat.
class gatCan final : public Component {
public:
    Ref<Body> body2D;
    /// The ratchet may sound.
    bool canSound = false;
    /// A hero's push may arm the sound.
    bool canSet = true;
    Ref<Node> Rope;
    Ref<Node> pos1;
    Ref<Node> pos2;
    Ref<Node> guong;

    static void Describe(Schema<gatCan>& schema);

private:
    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Sound(const Ref<Node>& end);
};

}  // namespace ember
