#pragma once

#include "levels/heroes/hero_controller.h"

namespace ember {

/// What the two keys share. The hero takes his key himself, by its tag; the key only sees that it has been
/// taken, and then goes, so that nobody looks for it again.
template <class Hero>
class HeroKey : public Component {
public:
    bool isTaken = false;

private:
    void OnTriggerEnter(Collider& other) override { GoOnceTaken(other); }
    // The hero may hear the touch after the key does, and takes it only then.
    void OnTriggerStay(Collider& other) override { GoOnceTaken(other); }
    void GoOnceTaken(const Collider& other);
};

/// The fire hero's key, tagged "KeyFire".
class KeyFItem final : public HeroKey<FireController> {};

/// The ice hero's key, tagged "KeyIce".
class KeyIItem final : public HeroKey<IceController> {};

}  // namespace ember
