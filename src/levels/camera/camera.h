/*
 * Declares the one call that registers the level camera's components.
 */
#pragma once

namespace ember {

class Registry;

void RegisterLevelCamera(Registry& registry);

}  // namespace ember
