/*
 * Keeps the tree of nodes and works out which of them are active. A parent owns its children, and
 * a move hands that ownership over through LeaveParent and Adopt. SetActive, SetParent, Ride and
 * Destroy all call Refresh, which first updates the flags of the subtree and then runs hooks on
 * the components whose node changed state.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace ember {

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool active) {
    if (active == isActive) return;
    // Passengers move to the root while this node is still active; after the flag has changed,
    // Refresh would switch them off along with it.
    if (!active) LetPassengersGo();
    isActive = active;
    Refresh();
}

void Node::Destroy() {
    if (IsDoomed()) return;
    // Has to come before `isDoomed` is set: IsDoomed also asks the ancestors, so SetParent would
    // turn every passenger away and they would be destroyed too.
    LetPassengersGo();
    isDoomed = true;
    Refresh();
    MoveUnder(*World::Get().graveyard, Keep::WorldPose, false);
}

bool Node::IsDoomed() const { return isDoomed || (parent && parent->IsDoomed()); }

void Node::KeepAcrossScenes() {
    if (Parent()) parent->KeepAcrossScenes();
    else isKept = true;
}

// The top of a tree is one of the world's hidden nodes, which scripts never see.
Ref<Node> Node::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Node::SetParent(Ref<Node> next, Keep keep) {
    if (IsDoomed()) return;
    MoveUnder(next ? *next : *World::Get().root, keep, false);
    Refresh();
}

void Node::Ride(Node& carrier) {
    if (IsDoomed() || !carrier.isActiveInScene || carrier.IsWithin(*this)) return;
    MoveUnder(carrier, Keep::WorldPose, true);
    Refresh();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(child.get());
    return copy;
}

Ref<Node> Node::Child(size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

void Node::BringToFront() {
    // LeaveParent sets `parent` to null, so the parent is kept here to adopt the node again at the
    // end of its list.
    Node& sameParent = *parent;
    sameParent.Adopt(LeaveParent());
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Searches breadth first, so the nearest match wins. The first node with the first name
    // settles the result: if the nearest `panel` has no `title`, "panel/title" gives null even
    // when a farther panel has one.
    std::vector<const Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == first)
                return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
            if (!child->children.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    components.push_back(std::move(component));
}

// Serves components added to an existing node, after Add has attached them and filled in their
// fields. Components from blueprints get their OnLoad from NodeBuilder instead.
void Node::Launch(Component& component) {
    component.OnLoad();
    component.CreateIfDue();
    component.Refresh();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    // The cached pose was worked out under the former parent.
    child->Invalidate();
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The caller must keep the result, since it is the node's only owner. The pointer
// is moved out before the erase, which would otherwise delete the node.
std::unique_ptr<Node> Node::LeaveParent() {
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::MoveUnder(Node& next, Keep keep, bool riding) {
    // A change of `isRiding` under the same parent still goes on, because it changes which axes
    // the node inherits.
    if (parent == &next && isRiding == riding) return;
    if (next.IsWithin(*this)) throw Fault("'{}' cannot become a child of itself", Path());
    // Both are read before the parent and `isRiding` change, as both depend on them.
    const Transform oldPose = ToWorld();
    const Transform oldAxes = InheritedAxes();
    isRiding = riding;
    next.Adopt(LeaveParent());
    if (keep == Keep::LocalPose) return;
    SetPosition(oldPose.origin);
    // With the same axes, the old local rotation and scale still give the old pose.
    if (InheritedAxes() == oldAxes) return;
    // Takes the new parent's axes out of the old pose: a node at 90 degrees in the world that
    // moves under a parent at 30 gets a local rotation of 60.
    const Transform local = InheritedAxes().Inverse() * oldPose;
    SetLocalRotation(local.Rotation());
    SetLocalScale(local.Scale());
}

void Node::LetPassengersGo() {
    // Gathered first, because SetParent changes the lists that Visit walks. The walk stops at each
    // passenger, so whatever rides on that one stays with it.
    std::vector<Node*> passengers;
    Visit([&](Node& node) {
        const bool isPassenger = node.isRiding && &node != this;
        if (isPassenger) passengers.push_back(&node);
        return !isPassenger;
    });
    for (Node* passenger : passengers) passenger->SetParent(nullptr);
}

void Node::Refresh() {
    // All flags change before the first hook runs, and each hook checks them again: a hook may change
    // anything.
    std::vector<Component*> affected;
    UpdateActivity(affected);
    RunHooks(affected);
}

void Node::UpdateActivity(std::vector<Component*>& affected) {
    Visit([&](Node& node) {
        const bool active = node.isActive && !node.isDoomed && node.parent->isActiveInScene;
        // Stores the new state and compares it with the old. Where nothing changed, the
        // descendants need no visit. Parents come first, so `node.parent` is already up to date
        // here.
        if (std::exchange(node.isActiveInScene, active) == active) return false;
        for (const auto& component : node.components) {
            if (!active) component->StopRoutines();
            affected.push_back(component.get());
        }
        return true;
    });
}

void Node::RunHooks(const std::vector<Component*>& affected) {
    // Each pass covers the whole subtree before the next begins, so OnActivating has run on all
    // that are due before CreateIfDue is called on the first.
    for (Component* component : affected) {
        if (component->IsEnabled() && component->node->IsActiveInScene())
            Guard(*component, [&] { component->OnActivating(); });
    }
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->Refresh();
}

}  // namespace ember
