#include "levels/pickups/pickups.h"

#include "engine/scene/registry.h"

namespace ember {

void RegisterPickups(Registry&) {}

}  // namespace ember
