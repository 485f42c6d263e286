#pragma once

namespace ember {

class Registry;

/// Names the components of the personal shop.
void RegisterCards(Registry& registry);

}  // namespace ember
