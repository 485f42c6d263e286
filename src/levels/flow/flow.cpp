/*
 * Adds the component types of the level flow, such as the game manager, the level notes and the
 * cage, to the given registry.
 */
#include "levels/flow/flow.h"

#include "engine/scene/registry.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "levels/flow/level_helpers.h"

namespace ember {

void RegisterLevelFlow(Registry& registry) {
    registry.Add<GameManager, LevelManager, CheckPointController, LevelNote, LevelProgressNotes, Cage>();
    registry.Add<TerrainController, DestroyLv, RenderCheckjing, ChangeColorItem>();
}

}  // namespace ember
