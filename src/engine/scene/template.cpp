/*
 * Turns data into a template and makes copies of it: `Decode` keeps the source, and `Instantiate`
 * expands it at the first copy, then builds a fresh tree from that blueprint each time.
 */
#include "engine/scene/template.h"

#include "engine/scene/node_builder.h"
#include "engine/scene/world.h"

namespace ember {

Template::Template(const std::string& templateName) { Decode(Data(templateName, {}), *this); }

Ref<Node> Template::Instantiate(const Placement& placement) const {
    if (!source) throw Fault("copied a template that is not set");
    if (!blueprint) blueprint = std::make_shared<Blueprint>(Blueprint::Expand(name, source));
    const std::unique_ptr<Node> holder = NodeBuilder::Build({blueprint.get(), 1});
    const Ref<Node> copy = holder->Child(0);
    // Runs once the copy hangs under its parent but before its hooks, so the world position is set
    // under the final parent.
    World::Get().Admit(*holder, placement.parent, [&] {
        if (placement.position) copy->SetPosition(*placement.position);
        if (placement.rotation) copy->SetRotation(*placement.rotation);
        if (placement.name) copy->name = *placement.name;
    });
    return copy;
}

void Decode(const Data& data, Template& value) {
    value = {};
    value.source = data.IsScalar() ? Data::MapOf("use", data) : data;
    const Data& used = value.source["use"];
    if (used) CheckTemplateExists(used);
    value.name = used ? used.Text() : "copy";
}

}  // namespace ember
