/*
 * Keeps a list of pushes for each axis, one entry for each `Hold`, in the order they came. The
 * newest entry gives the axis its value, so releasing that control brings back the one held before
 * it.
 */
#include "engine/input/axes.h"

#include "engine/core/fault.h"
#include "engine/core/time.h"

namespace ember {

float Axes::Value(std::string_view axis) {
    const std::vector<Push>& pushes = Named(axis).pushes;
    return pushes.empty() ? 0 : pushes.back().value;
}

bool Axes::WasPressed(std::string_view axis) { return Named(axis).frameOfPress == Time::Frame(); }

void Axes::Hold(std::string_view axis, const Object& control, float value) {
    Named(axis).pushes.push_back({&control, value});
    Named(axis).frameOfPress = Time::Frame();
}

void Axes::Release(std::string_view axis, const Object& control) {
    // Removes all entries of that control wherever they stand, so controls may let go in any
    // order, and one that holds nothing changes nothing.
    std::erase_if(Named(axis).pushes, [&](const Push& push) { return push.control == &control; });
}

Axes::Axis& Axes::Named(std::string_view name) {
    for (Axis& axis : Get().axes) {
        if (axis.name == name) return axis;
    }
    throw Fault("there is no axis '{}'", name);
}

}  // namespace ember
