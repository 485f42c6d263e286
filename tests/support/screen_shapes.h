#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"

namespace ember {

/// The shapes of screen that layouts are tested at: a phone held landscape, a long phone and a tablet.
inline auto ScreenShapes() { return testing::Values(Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1024, 768}); }

/// Names a case of a test run at each shape "1280x720".
inline std::string ShapeName(const testing::TestParamInfo<Vec2>& shape) {
    return fmt::format("{}x{}", shape.param.x, shape.param.y);
}

}  // namespace ember
