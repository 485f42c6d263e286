/*
 * Each pad holds its axis in its own name while it is held, and releases it under that same name.
 */
#include "engine/kits/pads.h"

#include "engine/input/axes.h"
#include "engine/scene/registry.h"

namespace ember {

void MovePad::OnHeldChanged() {
    if (IsHeld()) Axes::Hold("Horizontal", *this, side == Side::Left ? -1 : 1);
    else Axes::Release("Horizontal", *this);
}

void JumpPad::OnHeldChanged() {
    if (IsHeld()) Axes::Hold("Jump", *this, 1);
    else Axes::Release("Jump", *this);
}

void RegisterPads(Registry& registry) { registry.Add<MovePad, JumpPad>(); }

}  // namespace ember
