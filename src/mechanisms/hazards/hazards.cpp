/*
 * Adds the hazards' component types to the registry that the caller passes in, so that one call
 * covers them together.
 */
#include "mechanisms/hazards/hazards.h"

#include "engine/scene/registry.h"
#include "mechanisms/hazards/camera_bot.h"
#include "mechanisms/hazards/falling_foe.h"
#include "mechanisms/hazards/falling_rock.h"
#include "mechanisms/hazards/fire_and_blasts.h"
#include "mechanisms/hazards/saws.h"
#include "mechanisms/hazards/spike_box.h"
#include "mechanisms/hazards/spike_column.h"
#include "mechanisms/hazards/spikes.h"
#include "mechanisms/hazards/spinners.h"

namespace ember {

// The types are grouped by kind, and their order within a list carries no meaning here. A new
// hazard needs its header included above and its type added to one of these lists.
void RegisterHazards(Registry& registry) {
    registry.Add<BoxSpikeRotateController, ColumnSpikeMoveController, SkeletonSounds, SprikesUpDown,
                 SpikesFalling>();
    registry.Add<Saw, SawMoveItemController, SawAttack>();
    registry.Add<FallingRock, TriggerRock, TriggerRockTargetPlayer>();
    registry.Add<Rotate4ItemController, ChongChongTransform, ChongChong2Transform>();
    registry.Add<Bomb, Torch, CameraBotController, TriggerEF, enemyFall>();
}

}  // namespace ember
