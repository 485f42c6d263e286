/*
 * Declares the one call that adds the animation types to a registry.
 */
#pragma once

namespace ember {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace ember
