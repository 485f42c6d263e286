#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace ember {

struct Blueprint;

/// Where a copy is put, before any of its hooks runs. What is left unset stays as the template has it.
struct Placement {
    Ref<Node> parent;
    /// In the world.
    std::optional<Vec2> position;
    std::optional<float> rotation;
    std::optional<std::string> name;
};

/// Something to make copies of. In data: a template's name, or a node written in place.
class Template {
public:
    Template() = default;
    explicit Template(const std::string& name);

    explicit operator bool() const { return static_cast<bool>(source); }
    const std::string& Name() const { return name; }

    /// A new copy, named like the template. Its `OnCreate` and `OnEnable` have run when it is active.
    Ref<Node> Instantiate(const Placement& placement = {}) const;

    friend void Decode(const Data& data, Template& value);

private:
    std::string name;
    Data source;
    /// Worked out at the first copy, so that a template may refer to itself.
    mutable std::shared_ptr<const Blueprint> blueprint;
};

}  // namespace ember
