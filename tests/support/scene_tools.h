#pragma once

#include <gmock/gmock.h>

#include "engine/script.h"
#include "support/folders.h"

namespace ember {

/// Adds the nodes of a scene written in YAML, and returns the first of them.
Ref<Node> Build(const std::string& yaml);
/// What stops that scene from loading; empty when it loads.
std::string LoadError(const std::string& yaml);
/// The node of that name, active or not.
Ref<Node> Named(std::string_view name);
template <class T>
Ref<T> Named(std::string_view name) {
    return Named(name)->Get<T>();
}

inline std::vector<std::string> TakeFaults() { return Faults::Get().Take(); }

MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

inline auto IsAt(float x, float y, float tolerance = 0.001f) { return IsNear(Vec2{x, y}, tolerance); }

inline void PrintTo(Vec2 point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

}  // namespace ember
