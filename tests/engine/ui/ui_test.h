#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/hit_map.h"
#include "engine/ui/control.h"
#include "support/engine_test.h"

namespace ember {

/// The scene "Widgets", worked through pointer events.
class UiTest : public EngineTest {
protected:
    UiTest() { LoadWidgets(); }

    void LoadWidgets() {
        Scenes::Load("Widgets");
        Step();
    }

    /// The middle of a node, on the screen.
    static Vec2 At(std::string_view name) {
        const Ref<Node> node = Named(name);
        return Camera::MainView().ToScreen(node->ToWorld().Point(node->Area().Center()));
    }
    static bool CanReach(std::string_view name) { return HitMap().PointToReach(*Named(name)).has_value(); }

    void Press(Vec2 point, int id = 0) {
        Input::PointerDown(id, point);
        Step();
    }
    void Lift(Vec2 point, int id = 0) {
        Input::PointerUp(id, point);
        Step();
    }
    void Tap(Vec2 point) {
        Press(point);
        Lift(point);
    }
    /// Presses and moves, and leaves the finger down.
    void Pull(Vec2 from, Vec2 by, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) {
            Input::PointerMove(0, from + by * i / frames);
            Step();
        }
    }
    void Drag(Vec2 from, Vec2 by, int frames) {
        Pull(from, by, frames);
        Lift(from + by);
    }

    /// From now on, each click of a button adds its name to `clicks`.
    void RecordClicks() {
        for (const Ref<Button>& button : World::FindAll<Button>())
            button->onClick.Add({button.Get(), [this, button] { clicks.push_back(button->node->name); }});
    }

    std::vector<std::string> clicks;
};

}  // namespace ember
