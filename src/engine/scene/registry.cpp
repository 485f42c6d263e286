/*
 * Finds component types by name, for data, and by C++ type, for live components, and through their
 * field tables calls operations and reaches fields. Insert fills both maps; `byType` points at the
 * entries in `byName`, so these must stay where they are.
 */
#include "engine/scene/registry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/text.h"

namespace ember {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so the text is released with free. `parts` only views
    // it, so it has to live until the join.
    const std::unique_ptr<char, void (*)(void*)> spelt(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::vector<std::string_view> parts = Split(spelt.get(), ':');
    // Splitting at single colons leaves an empty part inside each "::". "ember::ui::Button"
    // becomes "ui.Button".
    std::erase_if(parts,
                  [](std::string_view part) { return part.empty() || part == "ember" || part[0] == '('; });
    return fmt::format("{}", fmt::join(parts, "."));
}

void Registry::Insert(const std::type_info& info, ComponentType type) {
    const std::string fullName = FullTypeName(info);
    // Only the last part is the key, so "ui.Button" and "game.Button" would clash.
    type.name = Split(fullName, '.').back();
    const auto [place, isNew] = byName.emplace(type.name, type);
    if (!isNew) throw Fault("two components are named {}", type.name);
    byType[info] = &place->second;
}

const ComponentType& Registry::Named(std::string_view name, const Data& place) {
    const auto type = Get().byName.find(name);
    if (type == Get().byName.end()) place.Fail("unknown component '{}'", name);
    return type->second;
}

const ComponentType* Registry::Of(const Component& component) {
    // On a reference to a polymorphic object typeid gives the actual class, not Component.
    const auto type = Get().byType.find(typeid(component));
    return type == Get().byType.end() ? nullptr : type->second;
}

void Registry::Call(Node& node, std::string_view operation, const Data& argument) {
    bool wasCalled = false;
    // The count is taken beforehand, so components that an operation adds are not called in this
    // round.
    for (size_t i = 0, count = node.Components().size(); i < count; ++i) {
        Component& component = *node.Components()[i];
        const ComponentType* type = Of(component);
        const FieldTable::Operation* match = type ? type->table().FindOperation(operation) : nullptr;
        if (!match) continue;
        // Set even for a doomed component, which is passed over without a Fault.
        wasCalled = true;
        if (!component.IsDoomed()) Guard(component, [&] { match->call(type->cast(component), argument); });
    }
    if (!wasCalled) throw Fault("no component of '{}' has the operation '{}'", node.Path(), operation);
}

const FieldTable::Operation* Registry::OperationOn(const Node& node, std::string_view operation) {
    for (const auto& component : node.Components()) {
        const ComponentType* type = Of(*component);
        if (const auto* match = type ? type->table().FindOperation(operation) : nullptr) return match;
    }
    return nullptr;
}

void* Registry::AddressOf(Component& component, std::string_view name, const std::type_info& type) {
    const ComponentType* owner = Of(component);
    const FieldTable::Field* field = owner ? owner->table().FindField(name) : nullptr;
    // The type must match exactly, as the caller gets a bare void pointer; an unknown name or
    // another type gives null.
    return field && *field->type == type ? field->address(owner->cast(component)) : nullptr;
}

}  // namespace ember
