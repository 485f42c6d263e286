/*
 * Turns an address from data into a pair of closures that read and write one value on a node or a
 * component. The constructor takes the address apart from its ends: first the + or * at the back,
 * then the path before the last slash, then a component's name before the dot. OfNode and
 * OfComponent choose the closures for what is left. The value read at that moment becomes `rest`,
 * and its type decides how Read decodes data and whether Absolute and Blend can combine values.
 */
#include "engine/animation/property.h"

#include "engine/core/text.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/registry.h"

namespace ember {
namespace {

using Access = Property::Access;
using Value = Property::Value;

// The types that can be added, multiplied and interpolated. For the rest of `Value`, bool and
// Picture, Combined falls back to `otherwise`.
template <class T>
concept Continuous = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>;

/// `combine(a, b)` for two values of one continuous type; `otherwise` for the other types.
Value Combined(const Value& a, const Value& b, const Value& otherwise, auto combine) {
    const auto visitor = [&]<class T>(const T& first) -> Value {
        // Both values must hold the same type, as std::get throws when `b` holds another. The
        // constexpr test also keeps `combine` from being instantiated for types without
        // arithmetic.
        if constexpr (Continuous<T>) return combine(first, std::get<T>(b));
        else return otherwise;
    };
    return std::visit(visitor, a);
}

template <class Owner, class T>
Access Through(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T)) {
    // The closures hold plain references, so they may run only while the owner lives. That is why
    // `owner` goes with them, and why Settle and Set test it first.
    return {&owner, [&owner, get] { return (owner.*get)(); },
            [&owner, set](const Value& value) { (owner.*set)(std::get<T>(value)); }};
}

template <class T>
Access Directly(Component& owner, T& field) {
    return {&owner, [&field] { return field; }, [&field](const Value& value) { field = std::get<T>(value); }};
}

Access AlongAxis(Node& node, float Vec2::*axis) {
    const auto set = [&node, axis](const Value& value) {
        // The position is read afresh for each write, so the other axis keeps whatever something
        // else has given it.
        Vec2 position = node.LocalPosition();
        position.*axis = std::get<float>(value);
        node.SetLocalPosition(position);
    };
    return {&node, [&node, axis] { return node.LocalPosition().*axis; }, set};
}

Access OfLook(Node& node, std::string_view name, const Data& place) {
    const Ref<Opacity> opacity = node.Get<Opacity>();
    if (name == "alpha" && opacity) return Directly(*opacity, opacity->alpha);
    // Also reached for 'color' on a node with an Opacity, which can serve only 'alpha'.
    const Ref<Renderer> renderer = node.Get<Renderer>();
    if (!renderer) place.Fail("'{}' has nothing to take the property '{}'", node.name, name);
    return name == "alpha" ? Directly(*renderer, renderer->color.a) : Directly(*renderer, renderer->color);
}

Access OfNode(Node& node, std::string_view name, const Data& place) {
    if (name == "at") return Through(node, &Node::LocalPosition, &Node::SetLocalPosition);
    if (name == "x") return AlongAxis(node, &Vec2::x);
    if (name == "y") return AlongAxis(node, &Vec2::y);
    if (name == "rotation") return Through(node, &Node::LocalRotation, &Node::SetLocalRotation);
    if (name == "scale") return Through<Node, Vec2>(node, &Node::LocalScale, &Node::SetLocalScale);
    if (name == "size") return Through(node, &Node::Size, &Node::SetSize);
    if (name == "active") return Through(node, &Node::IsActive, &Node::SetActive);
    if (name == "alpha" || name == "color") return OfLook(node, name, place);
    place.Fail("a node has no property '{}'", name);
}

/// Tries each type of `Value` in turn.
template <size_t index = 0>
Access OfField(Component& component, std::string_view name, const Data& place) {
    if constexpr (index == std::variant_size_v<Value>) {
        place.Fail("{} has no field '{}' that can be animated", FullTypeName(typeid(component)), name);
    } else {
        // The field's type is not known beforehand, so the registry is asked once for each
        // alternative: a float field is found at index 0, a Picture only at index 4. One index
        // further the recursion ends in the failure above.
        auto* field = Registry::FieldOf<std::variant_alternative_t<index, Value>>(component, name);
        return field ? Directly(component, *field) : OfField<index + 1>(component, name, place);
    }
}

Access OfComponent(Node& node, std::string_view typeName, std::string_view name, const Data& place) {
    const ComponentType& type = Registry::Named(typeName, place);
    for (const auto& component : node.Components()) {
        // The first component that the cast accepts is taken; a second one of the same type on
        // this node cannot be addressed.
        if (!type.cast(*component)) continue;
        // Tested before the fields, so 'enabled' means the component's switch even if it has a
        // field of that name.
        if (name == "enabled") return Through(*component, &Component::IsEnabled, &Component::SetEnabled);
        return OfField(*component, name, place);
    }
    place.Fail("'{}' has no {}", node.name, typeName);
}

}  // namespace

Property::Property(Node& root, const Data& address) {
    std::string_view name = address.Text();
    if (name.ends_with('+') || name.ends_with('*')) {
        relation = name.ends_with('+') ? Relation::Added : Relation::Multiplied;
        name = Trim(name.substr(0, name.size() - 1));
    }
    Ref<Node> node = &root;
    // Splits at the last slash: 'panel/title/scale' finds the node 'panel/title' and leaves
    // 'scale'.
    if (const size_t slash = name.rfind('/'); slash != name.npos) {
        node = root.Find(name.substr(0, slash));
        if (!node) address.Fail("there is no '{}' under '{}'", name.substr(0, slash), root.name);
        name.remove_prefix(slash + 1);
    } else if (name == "active") {
        address.Fail("only a descendant can be switched by keys; call Node.SetActive from an event");
    }
    // Searched only once the path is gone, so a dot in a node's name is not taken for the one
    // after a component.
    const size_t dot = name.find('.');
    access = dot == name.npos ? OfNode(*node, name, address)
                              : OfComponent(*node, name.substr(0, dot), name.substr(dot + 1), address);
    // Must come before the check below, which judges by the type that `rest` holds.
    rest = access.get();
    // Compares all that is left of the name, so only a node's own position is marked, not a
    // component's field that happens to be called 'x'.
    isUnsettled = name == "at" || name == "x" || name == "y";
    if (relation != Relation::None && !std::visit([]<class T>(const T&) { return Continuous<T>; }, rest))
        address.Fail("'{}' cannot be relative", name);
}

Value Property::Read(const Data& data) const {
    // Only the type of `rest` matters here, not its value.
    return std::visit([&]<class T>(const T&) -> Value { return data.As<T>(); }, rest);
}

void Property::Settle() {
    // The flag is cleared by the first call, so later ones keep `rest`. Reading again would take a
    // position in mid-animation for the one at rest.
    if (std::exchange(isUnsettled, false) && access.owner) rest = access.get();
}

Value Property::Absolute(const Value& value) const {
    if (relation == Relation::None) return value;
    // With 3 at rest, a value of 2 comes to 5 for + and to 6 for *. The constructor has already
    // refused relative switches and pictures.
    return Combined(rest, value, value,
                    [&](auto a, auto b) { return relation == Relation::Added ? a + b : a * b; });
}

void Property::Set(const Value& absolute) const {
    if (access.owner) access.set(absolute);
}

Value Property::Blend(const Value& from, const Value& to, float share) {
    // Gives the end exactly, without rounding, and is what switches a bool or a picture over.
    if (share == 1) return to;
    return Combined(from, to, from, [=](auto a, auto b) { return Lerp(a, b, share); });
}

}  // namespace ember
