/*
 * Loads YAML scenes into the running world and finds nodes there by name.
 */
#include "support/scene_tools.h"

#include "engine/scene/node_builder.h"

namespace ember {

Ref<Node> Build(const std::string& yaml) {
    const auto holder = NodeBuilder::Build(Blueprint::ExpandAll(Data::Parse(yaml, "test.yaml")));
    const Ref<Node> first = holder->Child(0);
    World::Get().Admit(*holder, nullptr);
    return first;
}

std::string LoadError(const std::string& yaml) {
    try {
        // A scene that loads stays in the world. Exceptions other than Fault pass through.
        Build(yaml);
        return "";
    } catch (const Fault& fault) {
        return fault.what();
    }
}

Ref<Node> Named(std::string_view name) {
    // Each root is tried before what lies below it, and the first match wins when names repeat.
    for (const Ref<Node>& root : World::Roots()) {
        if (root->name == name) return root;
        if (const Ref<Node> node = root->Find(name)) return node;
    }
    throw Fault("the test has no node '{}'", name);
}

}  // namespace ember
