/*
 * Declares the one call that puts the pickups' components into a registry.
 */
#pragma once

namespace ember {

class Registry;

void RegisterPickups(Registry& registry);

}  // namespace ember
