#include "mechanisms/mechanisms.h"

#include "mechanisms/doors/doors.h"
#include "mechanisms/gates/gates.h"
#include "mechanisms/props/props.h"
#include "mechanisms/rays/rays.h"

namespace ember {

void RegisterMechanisms(Registry& registry) {
    RegisterDoors(registry);
    RegisterProps(registry);
    RegisterGates(registry);
    RegisterRays(registry);
}

}  // namespace ember
