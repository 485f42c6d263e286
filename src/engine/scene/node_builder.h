#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/registry.h"

namespace ember {

/// Turns blueprints into nodes with all their fields and links set. They stand outside the world, and nothing
/// but `OnLoad` has run on them, until `World::Admit` takes them in.
class NodeBuilder {
public:
    /// The new nodes are the children of the one returned. Throws a `Fault` with file and line for wrong
    /// data.
    static std::unique_ptr<Node> Build(std::span<const Blueprint> blueprints);

private:
    /// A component whose fields wait until every node that they may link to exists.
    struct Unread {
        Component* component;
        const ComponentType* type;
        Data fields;
    };

    void AddNode(Node& parent, const Blueprint& blueprint);
    void AddComponent(Node& node, const Data& key, const Data& fields);
    static void SetProperty(Node& node, const Data& key, const Data& value);

    std::vector<Unread> unread;
};

}  // namespace ember
