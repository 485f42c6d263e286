#include "mechanisms/mechanisms.h"

#include "mechanisms/doors/doors.h"

namespace ember {

void RegisterMechanisms(Registry& registry) { RegisterDoors(registry); }

}  // namespace ember
