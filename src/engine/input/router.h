#pragma once

#include <map>
#include <variant>
#include <vector>

#include "engine/input/pointer.h"

namespace ember {

/// A pointer by its id, or a key.
using InputSource = std::variant<int, Key>;

/// Follows each pointer and key from its press to its release, and calls the hooks of the widgets it meets.
class Router {
public:
    bool IsDown(InputSource source) const { return holds.contains(source); }

    void Press(InputSource source, Vec2 position);
    void Move(InputSource source, Vec2 position);
    void Release(InputSource source, Vec2 position);
    /// Nothing is tapped by this.
    void ReleaseAll();
    static void Wheel(Vec2 position, float notches);
    /// Lets go of widgets that have gone out of reach, and offers what is held to pads that have come in
    /// reach.
    void Review();

private:
    /// A widget in the hands of a pointer, with the components that were told so.
    struct Grip {
        Ref<Node> node;
        std::vector<Ref<Component>> told;

        template <class Listener>
        void Take(Ref<Node> widget, void (Listener::*hook)(const Pointer&), const Pointer& pointer);
        template <class Listener>
        void Drop(void (Listener::*hook)(const Pointer&), const Pointer& pointer);
    };

    struct Hold {
        Pointer pointer;
        std::optional<Key> key;
        Vec2 start;
        Grip pressed;
        Grip dragged;
    };

    static Ref<Node> WidgetUnder(const Hold& hold);
    bool IsFree(Ref<Node> widget, Grip Hold::*grip) const;
    void BeginDragIfDue(Hold& hold);
    void Slide(Hold& hold);
    static void LetGo(Hold& hold);

    std::map<InputSource, Hold> holds;
};

}  // namespace ember
