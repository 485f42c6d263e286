#pragma once

namespace ember {

class Registry;

/// Names the components of the skin shop.
void RegisterShop(Registry& registry);

}  // namespace ember
