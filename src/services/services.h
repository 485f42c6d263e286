/*
 * Declares the one call that adds the services' types to a registry.
 */
#pragma once

namespace ember {

class Registry;

void RegisterServices(Registry& registry);

}  // namespace ember
