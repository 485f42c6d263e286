#include "mechanisms/mechanisms.h"

#include "mechanisms/doors/doors.h"
#include "mechanisms/props/props.h"

namespace ember {

void RegisterMechanisms(Registry& registry) {
    RegisterDoors(registry);
    RegisterProps(registry);
}

}  // namespace ember
