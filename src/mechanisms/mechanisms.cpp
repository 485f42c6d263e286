#include "mechanisms/mechanisms.h"

#include "mechanisms/doors/doors.h"
#include "mechanisms/hazards/hazards.h"
#include "mechanisms/props/props.h"

namespace ember {

void RegisterMechanisms(Registry& registry) {
    RegisterDoors(registry);
    RegisterHazards(registry);
    RegisterProps(registry);
}

}  // namespace ember
