#pragma once

namespace ember {

class Registry;

/// Names the components that offer one skin or weapon: the new skin page, the home's offers and popups, and
/// the trial skin and the free gift of the levels.
void RegisterOffers(Registry& registry);

}  // namespace ember
