#pragma once

#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/ref.h"

namespace ember {

/// What the on-screen controls tell the game, on the axes "Horizontal" and "Jump". Any other name is a
/// `Fault`.
class Axes : public Current<Axes> {
public:
    /// From -1 to 1, and 0 at rest. Of two controls that are held, the later one counts.
    static float Value(std::string_view axis);
    /// One of its controls went down in this frame.
    static bool WasPressed(std::string_view axis);

    static void Hold(std::string_view axis, const Object& control, float value);
    static void Release(std::string_view axis, const Object& control);

private:
    struct Push {
        const Object* control;
        float value;
    };
    struct Axis {
        std::string_view name;
        std::vector<Push> pushes;
        std::int64_t frameOfPress = -1;
    };

    static Axis& Named(std::string_view name);

    Axis axes[2] = {{"Horizontal"}, {"Jump"}};
};

}  // namespace ember
