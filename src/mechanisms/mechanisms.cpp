/*
 * Passes one registry to the seven group functions in turn, doors first and rays last; it adds no
 * type itself, so a new group needs its call here.
 */
#include "mechanisms/mechanisms.h"

#include "mechanisms/doors/doors.h"
#include "mechanisms/gates/gates.h"
#include "mechanisms/hazards/hazards.h"
#include "mechanisms/outputs/outputs.h"
#include "mechanisms/props/props.h"
#include "mechanisms/rays/rays.h"
#include "mechanisms/switches/switches.h"

namespace ember {

void RegisterMechanisms(Registry& registry) {
    RegisterDoors(registry);
    RegisterHazards(registry);
    RegisterProps(registry);
    RegisterSwitches(registry);
    RegisterOutputs(registry);
    RegisterGates(registry);
    RegisterRays(registry);
}

}  // namespace ember
