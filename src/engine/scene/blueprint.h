#pragma once

#include <string>
#include <vector>

#include "engine/data/data.h"

namespace ember {

/// A node as data describes it, with its templates, parameters, overrides and repetitions worked out.
struct Blueprint {
    std::string name;
    /// The node's own keys (in lower case) and its components (capitalised).
    Data properties;
    std::vector<Blueprint> children;

    /// From a map of nodes by name: a scene file, or a node's `children`.
    static std::vector<Blueprint> ExpandAll(const Data& nodes);
    static Blueprint Expand(const std::string& name, const Data& node);
};

/// The names of all templates in the assets' templates/ folder.
std::vector<std::string> TemplateNames();
/// Fails, pointing at `name`, when there is no such template.
void CheckTemplateExists(const Data& name);

}  // namespace ember
