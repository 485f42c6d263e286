#include "mechanisms/doors/doors.h"

#include "engine/scene/registry.h"

namespace ember {

void RegisterDoors(Registry& registry) { registry.Add<TargetBoxDetech>(); }

}  // namespace ember
