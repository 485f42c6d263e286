#include "services/services.h"

#include "services/api.h"

namespace ember {

void RegisterServices(Registry& registry) {
    registry.Add<API, MediationManager>();
}

}  // namespace ember
