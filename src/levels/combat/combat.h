/*
 * Declares the one call that registers the combat components.
 */
#pragma once

namespace ember {

class Registry;

void RegisterCombat(Registry& registry);

}  // namespace ember
