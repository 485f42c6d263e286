/*
 * Keeps the living nodes under a hidden root and the destroyed ones under a hidden graveyard.
 * Nodes come in through `Create` or `Admit`, and enlisted components are stepped phase by phase in
 * `Run`. `FreeDoomed` then finishes what was destroyed, turns its references false and frees it,
 * in that order.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/scheduler.h"

namespace ember {
namespace {

Ref<Node> FindBy(std::string Node::*field, std::string_view value) {
    Ref<Node> match;
    World::VisitActive([&](Node& node) {
        // Returning false does not end the walk over the remaining roots, so without the test of
        // `match` a later node could replace the first one found.
        if (!match && node.*field == value) match = &node;
        return !match;
    });
    return match;
}

}  // namespace

World::World() {
    root->isActiveInScene = true;
    graveyard->isDoomed = true;
}

Ref<Node> World::Create(std::string name, Ref<Node> parent) {
    Node& node = (parent ? *parent : *Get().root).Adopt(std::make_unique<Node>(std::move(name)));
    node.Refresh();
    return &node;
}

int World::NodeCount() {
    int count = -1;  // the hidden root does not count
    Get().root->Visit([&](Node&) { return ++count, true; });
    return count;
}

Ref<Node> World::FindNamed(std::string_view name) { return FindBy(&Node::name, name); }

Ref<Node> World::FindTagged(std::string_view tag) { return FindBy(&Node::tag, tag); }

void World::Admit(Node& holder, Ref<Node> parent, const std::function<void()>& place) {
    Node& home = parent ? *parent : *root;
    std::vector<Component*> affected;
    for (std::unique_ptr<Node>& child : std::exchange(holder.children, {})) {
        home.Adopt(std::move(child)).UpdateActivity(affected);
    }
    // All children are adopted by now, and no hook has run yet, so the hooks find the whole group
    // in its final place.
    place();
    Node::RunHooks(affected);
}

void World::Enlist(Component& component) {
    for (auto& components : stepping) components.emplace_back(&component);
}

void World::StartPending() {
    // The list grows while starts enable more components; they start in the same go.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        if (Component* component = pendingStarts[i].Get()) component->StartIfDue();
    }
    pendingStarts.clear();
}

void World::Run(Phase phase) {
    const auto index = static_cast<size_t>(phase);
    std::vector<Ref<Component>>& components = stepping[index];
    // Dead and skipped entries are dropped here, before the loop, because erasing during it would
    // shift the indices.
    std::erase_if(components, [&](const Ref<Component>& entry) { return !entry || entry->skipped[index]; });
    // A step may enlist more components. The fixed count leaves them for the next run, and an
    // index stays valid when the vector grows.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i]->isRunning) components[i]->RunStep(phase);
    }
}

void World::FreeDoomed() {
    Scheduler::Get().FreeStopped();
    // Finishing one thing may doom another, so both lists are drained until neither has anything
    // left.
    while (!doomedComponents.empty() || !graveyard->children.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) FreeComponent(*component);
        }
        FreeNodes();
    }
}

void World::FreeComponent(Component& component) {
    component.Finish();
    // Stopped routines go while the component still exists, since their locals may use it as they
    // are destroyed.
    Scheduler::Get().FreeStopped();
    component.Expire();
    auto& siblings = component.node->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Held in a local so that the list is whole again before the destructor runs at the end of the
    // function.
    const std::unique_ptr<Component> last = std::move(*place);
    siblings.erase(place);
}

void World::FreeNodes() {
    // `OnDestroy` may destroy more nodes; they go in the same batch, so that all can still reach each other.
    for (auto left = graveyard->GetAllBelow<Component>(); !left.empty();
         left = graveyard->GetAllBelow<Component>()) {
        for (const Ref<Component>& component : left) component->Finish();
    }
    Scheduler::Get().FreeStopped();
    // The batch keeps all its nodes alive until every reference into it has turned false; memory
    // is freed only on return. Whatever joins the graveyard meanwhile waits for the next round of
    // `FreeDoomed`.
    const std::vector<std::unique_ptr<Node>> batch = std::exchange(graveyard->children, {});
    for (const auto& top : batch) {
        top->Visit([](Node& node) {
            node.Expire();
            for (const auto& component : node.components) component->Expire();
            return true;
        });
    }
}

void World::Clear(bool keptToo) {
    const auto leavers = [&] {
        std::vector<Ref<Node>> roots = Roots();
        std::erase_if(roots, [&](const Ref<Node>& node) { return node->isKept && !keptToo; });
        return roots;
    };
    // Hooks may make new nodes on the way out, and passengers become roots.
    do {
        for (auto left = leavers(); !left.empty(); left = leavers()) {
            for (const Ref<Node>& node : left) node->Destroy();
        }
        FreeDoomed();
    } while (!leavers().empty());
}

}  // namespace ember
