#pragma once

#include "engine/ui/control.h"

namespace ember {

class Registry;

/// One direction of the axis "Horizontal". A finger can slide from one pad to the other.
class MovePad final : public Control {
public:
    enum class Side { Left, Right };

    Side side = Side::Left;

    static void Describe(Schema<MovePad>& schema) { schema.Include<Control>().Field("side", &MovePad::side); }

private:
    void OnCreate() override { key = side == Side::Left ? Key::Left : Key::Right; }
    bool TakesHeldPointers() const override { return true; }
    void OnHeldChanged() override;
};

/// Holds the axis "Jump" at 1.
class JumpPad final : public Control {
    void OnCreate() override { key = Key::Jump; }
    void OnHeldChanged() override;
};

void RegisterPads(Registry& registry);

}  // namespace ember
