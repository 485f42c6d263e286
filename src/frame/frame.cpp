#include "frame/frame.h"

#include "engine/scene/registry.h"
#include "frame/profile/level_records.h"

namespace ember {

void RegisterFrame(Registry& registry) {
    registry.Add<LevelsData>();
}

}  // namespace ember
