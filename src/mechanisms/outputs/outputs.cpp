/*
 * Hands the registry seven component types, the movers and the laser in one call and the carriers
 * in another; a new output type must join one of these lists.
 */
#include "mechanisms/outputs/outputs.h"

#include "engine/scene/registry.h"
#include "mechanisms/outputs/carriers.h"
#include "mechanisms/outputs/column_move.h"
#include "mechanisms/outputs/item_move.h"
#include "mechanisms/outputs/on_off_laser.h"
#include "mechanisms/outputs/platform_move.h"

namespace ember {

void RegisterOutputs(Registry& registry) {
    registry.Add<PlatformMoveController, ColumnMoveItemController, OnOffLaserItemController,
                 ItemMoveController>();
    registry.Add<PlatformMove, SetParent, SetParentForBox>();
}

}  // namespace ember
