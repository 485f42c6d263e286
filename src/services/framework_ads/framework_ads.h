/*
 * Declares the ad stack's registration, with the registry only forward-declared.
 */
#pragma once

namespace ember {

class Registry;

void RegisterFrameworkAds(Registry& registry);

}  // namespace ember
