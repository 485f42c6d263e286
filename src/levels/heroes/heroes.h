/*
 * Declares the registration of the hero components.
 */
#pragma once

namespace ember {

class Registry;

void RegisterHeroes(Registry& registry);

}  // namespace ember
