#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ember {

/// A page of figures from one rig: its skins side by side, or animations as strips of frames.
struct ContactSheet {
    std::string rig;
    /// Shows each skin whose name starts with one of these; without any, the sheet is of animations.
    std::vector<std::string> skins;
    /// One strip for each; a sheet of skins stands in the first.
    std::vector<std::string> animations;
    /// Worn by every figure.
    std::vector<std::string> wear;
    int columns = 10;
    /// The room for one figure in art units, and the pixels to an art unit.
    std::array<int, 2> cell{110, 150};
    float zoom = 1.5f;

    /// The scene, in YAML, and its size in pixels.
    std::pair<std::string, Vec2> Build() const;
};

}  // namespace ember
