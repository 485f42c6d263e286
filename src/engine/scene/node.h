#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace ember {

/// Where a node hangs in its parent's rectangle, in shares of that rectangle. On an axis where `min` and
/// `max` differ, the node stretches between them.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
};

/// What stays the same when a node changes its parent.
enum class Keep { WorldPose, LocalPose };

/// An object of the scene: a place in the tree, a pose, and the components that make it something.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    Layer layer;

    explicit Node(std::string firstName) : name(std::move(firstName)) {}

    bool HasTag(std::string_view other) const { return tag == other; }
    /// The names from the root down, as in "Canvas/PausePanel/resume".
    std::string Path() const override;

    // Life.

    /// Its own flag; and that of all its ancestors too.
    bool IsActive() const { return isActive; }
    bool IsActiveInScene() const { return isActiveInScene; }
    void SetActive(bool active);
    /// Takes it out of play at once: it is disabled and leaves the tree. `OnDestroy` runs, and references to
    /// it turn false, at the end of the frame.
    void Destroy();
    bool IsDoomed() const;
    /// Lets its root, with everything under that, outlive scene changes.
    void KeepAcrossScenes();

    // The tree.

    Ref<Node> Parent() const;
    /// Null is the scene's root.
    void SetParent(Ref<Node> next, Keep keep = Keep::WorldPose);
    /// Becomes a passenger of `carrier`: a child that goes where it goes, but is not turned or scaled by it,
    /// and that is let go when the carrier is deactivated or destroyed. `SetParent` ends the ride.
    void Ride(Node& carrier);
    bool IsRiding() const { return isRiding; }
    /// It is `ancestor`, or lies under it.
    bool IsWithin(const Node& ancestor) const;

    /// A copy of the list, so that it is safe to change the tree while going through it.
    std::vector<Ref<Node>> Children() const;
    size_t ChildCount() const { return children.size(); }
    Ref<Node> Child(size_t index) const;
    /// Makes it the last of its siblings, which a canvas draws on top.
    void BringToFront();
    /// The nearest descendant with that name, active or not. "panel/title" finds a title under the panel.
    Ref<Node> Find(std::string_view path) const;
    /// Calls `visit(node)` on it and its descendants, parents first; returning false skips a node's
    /// descendants. The tree must not change meanwhile.
    template <class Visitor>
    void Visit(Visitor&& visit) {
        if (!visit(*this)) return;
        for (const auto& child : children) child->Visit(visit);
    }

    // Components. A search finds subclasses too, on active and inactive nodes alike.

    /// Adds a component; `setUp` fills in its fields before any hook runs.
    template <class T, class SetUp = void (*)(T&)>
    Ref<T> Add(SetUp setUp = [](T&) {});
    template <class T>
    Ref<T> Get() const;
    /// On this node or the nearest ancestor.
    template <class T>
    Ref<T> GetAbove() const;
    /// On this node and its descendants, in the order of the tree.
    template <class T>
    std::vector<Ref<T>> GetAllBelow();
    template <class T>
    Ref<T> GetBelow();
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls `visit(component)` on each running component that is a T.
    template <class T, class Visitor>
    void ForEachRunning(Visitor&& visit) const;
    /// Calls a hook on each running component that has it; true when there was one.
    template <class Listener, class... Parameters, class... Args>
    bool Send(void (Listener::*hook)(Parameters...), Args&&... args);

    // The pose. A local position counts from the node's anchor, which for a parent without a size is its
    // origin.

    Vec2 LocalPosition() const { return position; }
    void SetLocalPosition(Vec2 local) { Change(position, local); }
    /// Degrees, anticlockwise.
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees) { Change(rotation, degrees); }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 factors) { Change(scale, factors); }
    void SetLocalScale(float factor) { SetLocalScale({factor, factor}); }

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 world);
    float Rotation() const { return ToWorld().Rotation(); }
    void SetRotation(float degrees);
    void Move(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    /// From the node's own space into the world.
    const Transform& ToWorld() const;

    /// From now on its components hear `OnMoved`.
    void ReportMoves() { reportsMoves = true; }
    /// Says that the current physics step moved it by `offset`, so that it is drawn gliding there.
    void NoteStepMotion(Vec2 offset);
    /// Where it is drawn: `ToWorld`, held back by the part of the last step's motion that is not yet due.
    Transform DrawnToWorld() const;

    // The rectangle, for widgets and whatever else has a size.

    /// In the node's own space: the pivot lies at the origin.
    Rect Area() const;
    /// On a stretched axis it is added to the span of the anchor, so a negative size makes a margin.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 next) { Change(size, next); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 share) { Change(pivot, share); }
    Anchor GetAnchor() const { return anchor; }
    void SetAnchor(Anchor next);
    /// Where its local position counts from, in its parent's space.
    Vec2 AnchorPoint() const;

private:
    friend class LinkScope;
    friend class NodeBuilder;
    friend class World;

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) Invalidate();
    }
    void Invalidate();
    /// What it inherits besides its position.
    Transform InheritedAxes() const;

    void Attach(std::unique_ptr<Component> component);
    static void Launch(Component& component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> LeaveParent();
    void MoveUnder(Node& next, Keep keep, bool riding);
    void LetPassengersGo();
    /// Brings the subtree's active state, and then its hooks, into line with its flags and its parent.
    void Refresh();
    void UpdateActivity(std::vector<Component*>& affected);
    static void RunHooks(const std::vector<Component*>& affected);

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Anchor anchor;
    Vec2 stepMotion;
    std::int64_t stepOfMotion = -1;
    mutable Transform toWorld;
    mutable Rect area;
    mutable bool isStale = true;

    bool isActive = true;
    bool isActiveInScene = false;
    bool isDoomed = false;
    bool isKept = false;
    bool isRiding = false;
    bool reportsMoves = false;
};

template <class T, class SetUp>
Ref<T> Node::Add(SetUp setUp) {
    T* component = new T;
    Attach(std::unique_ptr<Component>(component));
    setUp(*component);
    Launch(*component);
    return component;
}

template <class T>
Ref<T> Node::Get() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get()); match && !component->isDoomed) return match;
    }
    return nullptr;
}

template <class T>
Ref<T> Node::GetAbove() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetAbove<T>();
}

template <class T>
std::vector<Ref<T>> Node::GetAllBelow() {
    std::vector<Ref<T>> matches;
    Visit([&](const Node& node) {
        for (const auto& component : node.components) {
            if (T* match = dynamic_cast<T*>(component.get()); match && !component->isDoomed)
                matches.push_back(match);
        }
        return true;
    });
    return matches;
}

template <class T>
Ref<T> Node::GetBelow() {
    Ref<T> match;
    Visit([&](const Node& node) { return !match && !(match = node.Get<T>()); });
    return match;
}

template <class T, class Visitor>
void Node::ForEachRunning(Visitor&& visit) const {
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (T* match = components[i]->IsRunning() ? dynamic_cast<T*>(components[i].get()) : nullptr)
            visit(*match);
    }
}

template <class Listener, class... Parameters, class... Args>
bool Node::Send(void (Listener::*hook)(Parameters...), Args&&... args) {
    bool wasHeard = false;
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        Listener* listener = component.IsRunning() ? dynamic_cast<Listener*>(&component) : nullptr;
        if (!listener) continue;
        wasHeard = true;
        Guard(component, [&] { (listener->*hook)(args...); });
    }
    return wasHeard;
}

}  // namespace ember
