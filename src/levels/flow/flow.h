/*
 * Declares the one call that registers the level-flow components.
 */
#pragma once

namespace ember {

class Registry;

void RegisterLevelFlow(Registry& registry);

}  // namespace ember
