#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/scene/node.h"

namespace ember {

/// Owns every node, runs their components' steps, and frees what has been destroyed.
class World : public Current<World> {
public:
    World();

    /// A new, empty node; without a parent it is a root of the scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    static std::vector<Ref<Node>> Roots() { return Get().root->Children(); }
    static int NodeCount();

    // Searches see active nodes only, in the order of the tree.
    static Ref<Node> FindNamed(std::string_view name);
    static Ref<Node> FindTagged(std::string_view tag);
    template <class T>
    static Ref<T> Find();
    template <class T>
    static std::vector<Ref<T>> FindAll();
    /// Calls `visit(node)` on every active node, as `Node::Visit` does.
    template <class Visitor>
    static void VisitActive(Visitor&& visit);

    void StartPending();
    void Run(Phase phase);
    /// The end of all that was told to go: `OnDestroy`, then references turn false, then the memory is freed.
    void FreeDoomed();
    /// Destroys and frees the scene's nodes, or the kept ones as well.
    void Clear(bool keptToo);
    /// Moves the children of `holder`, a tree from the `NodeBuilder`, into the scene, lets `place` adjust
    /// them, and activates them together.
    void Admit(
        Node& holder, Ref<Node> parent, const std::function<void()>& place = [] {});

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void FreeComponent(Component& component);
    void FreeNodes();

    std::unique_ptr<Node> root = std::make_unique<Node>("");
    /// Destroyed nodes wait under this one for the end of the frame.
    std::unique_ptr<Node> graveyard = std::make_unique<Node>("");
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Component>> pendingStarts;
    /// For each phase, the components that have a step in it, in the order in which they were first enabled.
    std::array<std::vector<Ref<Component>>, kPhaseCount> stepping;
};

template <class Visitor>
void World::VisitActive(Visitor&& visit) {
    for (const auto& top : Get().root->children) {
        top->Visit([&](Node& node) { return node.IsActiveInScene() && visit(node); });
    }
}

template <class T>
Ref<T> World::Find() {
    Ref<T> match;
    VisitActive([&](const Node& node) { return !match && !(match = node.Get<T>()); });
    return match;
}

template <class T>
std::vector<Ref<T>> World::FindAll() {
    std::vector<Ref<T>> matches = Get().root->GetAllBelow<T>();
    std::erase_if(matches, [](const Ref<T>& match) { return !match->node->IsActiveInScene(); });
    return matches;
}

}  // namespace ember
