/*
 * Turns texts such as "left/Torch.Light(2)" into calls on nodes and components. Parse splits the
 * text, Bind finds the target, and OperationIn checks the operation and its argument, so that a
 * mistake in the data is reported at its place while binding. A target is normally fixed at that
 * moment. Only a component that is named without a link and not found nearby is looked up at each
 * call.
 */
#include "engine/scene/action.h"

#include "engine/scene/links.h"
#include "engine/scene/world.h"

namespace ember {
namespace {

/// "link/Type.Operation(argument)", taken apart.
struct Binding {
    std::string link;
    std::string type;
    std::string operation;
    Data argument;
};

Binding Parse(const Data& data) {
    std::string text = data.Text();
    Binding binding;
    // The argument is cut off first, so that slashes and dots inside it are not taken for
    // separators.
    if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        // For "Torch.Dim(0.5)" `open` is 9 and the size 14, so 3 characters from 10 are taken:
        // "0.5".
        binding.argument = Data(text.substr(open + 1, text.size() - open - 2), data.Where());
        text.erase(open);
    }
    // The last slash ends the link, so a link may contain slashes itself: "a/b/Torch.Light" has
    // the link "a/b".
    if (const size_t slash = text.rfind('/'); slash != text.npos) {
        binding.link = text.substr(0, slash);
        text.erase(0, slash + 1);
    }
    const size_t dot = text.find('.');
    if (dot == text.npos) data.Fail("expected Component.Operation, not '{}'", data.Text());
    binding.type = text.substr(0, dot);
    binding.operation = text.substr(dot + 1);
    return binding;
}

// A fixed argument is checked here, and refused if the operation takes none. An argument may be
// left out only if the operation needs none or a value will be raised.
const FieldTable::Operation& OperationIn(const FieldTable& table, const Binding& binding, const Data& place,
                                         bool hasValue) {
    const FieldTable::Operation* operation = table.FindOperation(binding.operation);
    if (!operation) place.Fail("{} has no operation '{}'", binding.type, binding.operation);
    if (binding.argument && !operation->checkArgument)
        place.Fail("'{}' takes no argument", binding.operation);
    if (binding.argument) operation->checkArgument(binding.argument);
    else if (operation->checkArgument && !hasValue) place.Fail("'{}' needs an argument", binding.operation);
    return *operation;
}

const FieldTable& NodeOperations() {
    // Static, because bound calls keep pointers to the operations in this table.
    static const FieldTable table =
        Schema<Node>().Operation("SetActive", &Node::SetActive).Operation("Destroy", &Node::Destroy).table;
    return table;
}

Component* ComponentOn(const Node& node, const ComponentType& type) {
    for (const auto& component : node.Components()) {
        if (type.cast(*component) && !component->IsDoomed()) return component.get();
    }
    return nullptr;
}

/// A visitor that stops at the first component of the type.
auto Seek(const ComponentType& type, Component*& match) {
    // Returns whether to go on. Once `match` is set it is never overwritten, so Nearest can pass
    // this to further scopes without losing an earlier find.
    return [&](const Node& node) { return !match && !(match = ComponentOn(node, type)); };
}

Component* Nearest(const ComponentType& type) {
    Component* match = nullptr;
    // The origin and its ancestors come first, the closest winning; only then are the scopes
    // searched from the top down.
    for (Ref<Node> node = &LinkScope::Origin(); node && !match; node = node->Parent())
        match = ComponentOn(*node, type);
    for (Node* scope : LinkScope::Scopes()) scope->Visit(Seek(type, match));
    return match;
}

Component& FirstActive(const ComponentType& type) {
    Component* match = nullptr;
    World::VisitActive(Seek(type, match));
    if (!match) throw Fault("there is no {} to call", type.name);
    return *match;
}

Callback<const Data&> Bind(const Binding& binding, const Data& place, bool hasValue) {
    Node& node = LinkScope::Resolve(binding.link.empty() ? "." : binding.link, place);
    const ComponentType* type = binding.type == "Node" ? nullptr : &Registry::Named(binding.type, place);
    const auto call = [operation =
                           &OperationIn(type ? type->table() : NodeOperations(), binding, place, hasValue),
                       fixed = binding.argument](void* object, const Data& value) {
        // A fixed argument takes precedence over the raised value.
        operation->call(object, fixed ? fixed : value);
    };
    if (!type) return {&node, std::bind_front(call, &node)};

    Component* target = binding.link.empty() ? Nearest(*type) : ComponentOn(node, *type);
    // The cast yields the pointer that the operation expects, while the callback is owned by the
    // component itself.
    if (target) return {target, std::bind_front(call, type->cast(*target))};
    if (!binding.link.empty()) place.Fail("'{}' has no {}", binding.link, binding.type);
    // Nothing suitable exists yet, so the search is repeated at every call and throws if it still
    // finds none. The node is the owner, as there is no component to tie the callback to.
    return {&node, [=](const Data& value) { call(type->cast(FirstActive(*type)), value); }};
}

}  // namespace

std::vector<BoundOperation> BindOperations(const Data& data, bool hasValue) {
    std::vector<BoundOperation> operations;
    for (const Data& item : data.OneOrMany()) {
        const Binding binding = Parse(item);
        operations.push_back({binding.type + "." + binding.operation, Bind(binding, item, hasValue)});
    }
    return operations;
}

}  // namespace ember
