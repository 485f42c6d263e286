#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/current.h"
#include "engine/data/schema.h"
#include "engine/scene/node.h"

namespace ember {

/// A type's name with its namespaces inside `ember`, joined by dots: "GameTool.UIManager".
std::string FullTypeName(const std::type_info& type);

/// What the loader knows of one kind of component.
struct ComponentType {
    std::string name;
    const FieldTable& (*table)();
    /// Null for an abstract base, which data may name in an operation but cannot place.
    std::unique_ptr<Component> (*create)();
    /// The component as the table wants it; null when it is not of this type.
    void* (*cast)(Component&);
};

/// The components that data may name. Each folder adds its own in one `Register…` function.
class Registry : public Current<Registry> {
public:
    /// Data calls each by its name without namespaces.
    template <class... Types>
    void Add() {
        (Insert(typeid(Types), TypeOf<Types>()), ...);
    }

    /// Fails, pointing at `place`, when there is none.
    static const ComponentType& Named(std::string_view name, const Data& place);
    static bool Has(std::string_view name) { return Get().byName.contains(name); }

    /// Calls the operation of that name on each of the node's components that has one; a `Fault` if none has.
    static void Call(Node& node, std::string_view operation, const Data& argument = {});

    /// The first operation that `Call` would call; null when there is none.
    static const FieldTable::Operation* OperationOn(const Node& node, std::string_view operation);

    /// The field of that name, for animating it; null when the component has none of type T.
    template <class T>
    static T* FieldOf(Component& component, std::string_view name) {
        return static_cast<T*>(AddressOf(component, name, typeid(T)));
    }

private:
    template <class T>
    static ComponentType TypeOf() {
        ComponentType type{"", FieldTableOf<T>, nullptr,
                           [](Component& any) -> void* { return dynamic_cast<T*>(&any); }};
        if constexpr (std::is_default_constructible_v<T>) {
            type.create = [] { return std::unique_ptr<Component>(new T()); };
        }
        return type;
    }

    void Insert(const std::type_info& info, ComponentType type);
    static const ComponentType* Of(const Component& component);
    static void* AddressOf(Component& component, std::string_view name, const std::type_info& type);

    std::map<std::string, ComponentType, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byType;
};

}  // namespace ember
