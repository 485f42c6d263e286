#pragma once

#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "playtest/driver.h"

namespace ember::playtest {

/// Plays as a person does, with fingers on the screen. Whatever cannot be done throws a `StepFailure`.
class Player {
public:
    explicit Player(Driver& game) : driver(game), whim(game.Seed()) {}

    /// By the name of the widget's node, or of an operation that its button is bound to.
    void Tap(std::string_view name);
    void TapAt(Vec2 screen);
    /// Between two nodes, by name.
    void Drag(std::string_view from, std::string_view to);
    void DragBetween(Vec2 from, Vec2 to);

    /// Keeps a finger on the left or the right control, or lifts it.
    void Hold(std::optional<Key> direction);
    /// Presses the on-screen control that has this key, briefly.
    void Press(Key key);
    void PressBackKey();
    /// Steers the steered hero to x, on foot or with a jump, and returns once he stands there.
    void Steer(float x, bool withJump);

    /// Taps, drags and presses at random.
    void Monkey(double seconds);

private:
    enum Finger { kTapping, kSteering };

    void DoAnything();

    Driver& driver;
    RandomStream whim;
    std::optional<Vec2> steeringPoint;
};

}  // namespace ember::playtest
