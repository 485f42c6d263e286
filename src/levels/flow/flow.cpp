#include "levels/flow/flow.h"

#include "engine/scene/registry.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"

namespace ember {

void RegisterLevelFlow(Registry& registry) {
    registry.Add<GameManager, LevelManager, LevelProgressNotes, Cage>();
}

}  // namespace ember
