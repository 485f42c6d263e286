/*
 * Makes the components of this folder known to the registry, so a new prop has to be added to one
 * of these lists.
 */
#include "mechanisms/props/props.h"

#include "engine/scene/registry.h"
#include "mechanisms/props/box_moving.h"
#include "mechanisms/props/dark_light.h"
#include "mechanisms/props/lifts.h"
#include "mechanisms/props/pools.h"

namespace ember {

void RegisterProps(Registry& registry) {
    registry.Add<BoxMoving, Bounce, phanLuc, WaterTrigger, FitToArea>();
    registry.Add<LightControl, ShowLightControl, Congtacden, LightRim>();
}

}  // namespace ember
