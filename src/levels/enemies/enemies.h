/*
 * Declares the one call that registers the enemy components.
 */
#pragma once

namespace ember {

class Registry;

void RegisterEnemies(Registry& registry);

}  // namespace ember
