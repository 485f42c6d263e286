#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace ember {

/// What the keyboard means to the game; the app decides which keys these are.
enum class Key { Left, Right, Jump, Swap, Back };

/// A finger, or the mouse with its button down. Positions are in pixels from the screen's bottom left.
struct Pointer {
    Vec2 position;
    /// Where it was at its last event.
    Vec2 previous;

    Vec2 InWorld() const;
    /// In a node's own space, where the node's `Area` lies.
    Vec2 In(const Node& node) const;
    Vec2 MotionIn(const Node& node) const { return In(node) - Pointer{previous}.In(node); }
};

/// Makes a component's node a widget: pointers stop at its rectangle (without a size, at its sprite's). One
/// pointer holds a widget at a time.
class PointerListener {
public:
    virtual void OnPointerPress(const Pointer&) {}
    /// Follows every press, even when the widget has been hidden or a drag has taken the pointer from it.
    virtual void OnPointerRelease(const Pointer&) {}
    /// After the release, if the pointer was lifted over the widget and did not drag.
    virtual void OnTap() {}

    /// While this is false its node still stops pointers, but hears nothing.
    virtual bool IsInteractable() const { return true; }
    virtual std::optional<Key> BoundKey() const { return std::nullopt; }
    /// Whether a pointer or key that is already down presses it too, coming from its like or from nothing.
    virtual bool TakesHeldPointers() const { return false; }

protected:
    ~PointerListener() = default;
};

/// A widget that also hears the drags and the wheel, on itself and on the widgets under it.
class DragListener : public PointerListener {
public:
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    /// Positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}

    /// While this is true, presses on the widgets under it come to it instead.
    virtual bool CatchesPresses() const { return false; }

protected:
    ~DragListener() = default;
};

/// Keeps pointers and keys from whatever lies behind its node: for veils and panels.
class Blocker final : public Component, public PointerListener {};

}  // namespace ember
