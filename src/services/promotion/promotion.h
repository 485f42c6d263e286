/*
 * Declares the one call that registers the promotion components.
 */
#pragma once

namespace ember {

class Registry;

void RegisterPromotion(Registry& registry);

}  // namespace ember
