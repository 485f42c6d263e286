/*
 * Builds nodes from blueprints in three passes. AddNode makes the whole tree, sets the nodes' own
 * properties and attaches components, noting their fields in `unread`. Build then reads those
 * fields, when every node that a link may name exists, and at last calls OnLoad, when the fields
 * of all components are set. In both later passes a LinkScope makes the component's node the
 * origin of links.
 */
#include "engine/scene/node_builder.h"

#include <cctype>

#include "engine/core/text.h"
#include "engine/scene/links.h"

namespace ember {
namespace {

/// `[x, y]`, `[left, bottom, right, top]`, or words joined by hyphens: "top-left", "bottom-wide", "stretch".
Anchor AnchorFrom(const Data& data) {
    // Four numbers give the two corners: [0, 0, 1, 0.5] spans the lower half of the parent.
    if (data.IsList() && data.Items().size() == 4) return {data.As<Rect>().min, data.As<Rect>().max};
    if (data.IsList()) return {data.As<Vec2>(), data.As<Vec2>()};
    // Starts in the centre, and each word changes only its own axis. "bottom-wide" first sets both
    // y to 0, then x to 0 and 1, which makes a line along the bottom edge. A later word overrides
    // an earlier one on the same axis.
    Anchor anchor;
    for (const std::string_view word : Split(data.Text(), '-')) {
        if (word == "left" || word == "right") anchor.min.x = anchor.max.x = word == "right";
        else if (word == "bottom" || word == "top") anchor.min.y = anchor.max.y = word == "top";
        else if (word == "wide") anchor = {{0, anchor.min.y}, {1, anchor.max.y}};
        else if (word == "tall") anchor = {{anchor.min.x, 0}, {anchor.max.x, 1}};
        else if (word == "stretch") anchor = {{0, 0}, {1, 1}};
        else if (word != "center") data.Fail("unknown anchor '{}'", data.Text());
    }
    return anchor;
}

/// Tells a component, even one like `starControl` or `tia`, from a property of the node.
bool IsComponent(const std::string& key) {
    // A capital anywhere in the key is enough; a name all in lower case has to be registered. The
    // letter is taken as unsigned because isupper is undefined for negative values.
    return std::ranges::any_of(key, [](unsigned char letter) { return std::isupper(letter); }) ||
           Registry::Has(Split(key, ' ').front());
}

}  // namespace

std::unique_ptr<Node> NodeBuilder::Build(std::span<const Blueprint> blueprints) {
    // Stands above all top-level nodes, so that links can lead from one of them to another.
    auto holder = std::make_unique<Node>("");
    NodeBuilder builder;
    for (const Blueprint& blueprint : blueprints) builder.AddNode(*holder, blueprint);
    for (const auto& [component, type, fields] : builder.unread) {
        const LinkScope scope(*component->node);
        component->ownSwitch = fields["enabled"].Or(true);
        type->table().Read(fields, type->cast(*component), type->name, "enabled");
    }
    for (const auto& [component, type, fields] : builder.unread) {
        const LinkScope scope(*component->node);
        // A Fault from OnLoad knows nothing of the data, so it is raised again at the component's
        // fields, with its type's name in front.
        try {
            component->OnLoad();
        } catch (const Fault& fault) {
            fields.Fail("{}: {}", type->name, fault.what());
        }
    }
    return holder;
}

void NodeBuilder::AddNode(Node& parent, const Blueprint& blueprint) {
    Node& node = parent.Adopt(std::make_unique<Node>(blueprint.name));
    for (const auto& [key, value] : blueprint.properties.Entries()) {
        // A property without a value is skipped and keeps its default, while a component without
        // fields is an error.
        if (IsComponent(key.Text())) AddComponent(node, key, value);
        else if (value) SetProperty(node, key, value);
    }
    for (const Blueprint& child : blueprint.children) AddNode(node, child);
}

void NodeBuilder::AddComponent(Node& node, const Data& key, const Data& fields) {
    // A second component of a type is told from the first by a word after its name: "Sprite shadow".
    const ComponentType& type = Registry::Named(Split(key.Text(), ' ').front(), key);
    if (!fields) key.Fail("a component without fields is written '{}: {{}}'", key.Text());
    if (fields.IsScalar() && fields.Text() == "none") return;
    if (!type.create) key.Fail("{} is only a base of other components", type.name);
    node.Attach(type.create());
    // The plain pointer stays good while `node.components` grows, since the component itself lives
    // on the heap.
    unread.push_back({node.components.back().get(), &type, fields});
}

void NodeBuilder::SetProperty(Node& node, const Data& key, const Data& value) {
    const std::string& property = key.Text();
    // A pivot is a single point, so only `min` of the anchor is used: "top-left" gives 0, 1.
    // `active` sets just the flag; no hooks run here, as the nodes are not in the world yet.
    if (property == "at") node.SetLocalPosition(value.As<Vec2>());
    else if (property == "rotation") node.SetLocalRotation(value.As<float>());
    else if (property == "scale") node.SetLocalScale(value.As<Vec2>());
    else if (property == "size") node.SetSize(value.As<Vec2>());
    else if (property == "anchor") node.SetAnchor(AnchorFrom(value));
    else if (property == "pivot") node.SetPivot(AnchorFrom(value).min);
    else if (property == "tag") node.tag = value.Text();
    else if (property == "layer") node.layer = value.As<Layer>();
    else if (property == "active") node.isActive = value.As<bool>();
    else key.Fail("a node has no property '{}'", property);
}

}  // namespace ember
