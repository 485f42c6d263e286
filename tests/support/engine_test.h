#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/graphics/output/display.h"
#include "engine/script.h"

namespace ember {

/// A bare engine on the assets in tests/fixtures. A fault that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameTime = 1.0 / 60;

    EngineTest() { Relaunch(); }
    ~EngineTest() override;

    void Relaunch(std::uint64_t seed = 1);
    void Step(int frames = 1);
    void RunFor(double seconds) { Step(std::lround(seconds / kFrameTime)); }

    /// Adds the nodes of a scene written in YAML, and returns the first of them.
    static Ref<Node> Build(const std::string& yaml);
    /// What stops that scene from loading; empty when it loads.
    static std::string LoadError(const std::string& yaml);
    /// The node of that name, active or not.
    static Ref<Node> Named(std::string_view name);
    template <class T>
    static Ref<T> Named(std::string_view name) {
        return Named(name)->Get<T>();
    }
    /// The screen as it stands, drawn without a window.
    Bitmap Screenshot();
    static std::vector<std::string> TakeFaults() { return Faults::Get().Take(); }

    std::optional<Engine> engine;
    std::optional<Display> display;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

inline auto IsAt(float x, float y, float tolerance = 0.001f) {
    return IsNear(Vec2{x, y}, tolerance);
}

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace ember
