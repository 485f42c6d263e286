/*
 * Adds the button and lever controllers and their group managers to the registry. The group bases
 * stay off the lists because they leave Init pure virtual, so a new concrete group needs its own
 * entry here.
 */
#include "mechanisms/switches/switches.h"

#include "engine/scene/registry.h"
#include "mechanisms/switches/levers.h"
#include "mechanisms/switches/push_buttons.h"
#include "mechanisms/switches/switch_groups.h"

namespace ember {

void RegisterSwitches(Registry& registry) {
    registry.Add<PushButtonPlatformMoveController, PushButtonColumnMoveController,
                 PushButtonLaserOnOffController>();
    registry.Add<LeverPlatformMoveController, LeverOnOffLaserController>();
    registry.Add<PlatformMoveButtonController, PlatformMoveLeverController, PushButtonColumnMoveManager>();
    registry.Add<PushButtonOnOffLaserManager, LeverOnOffLaserManager>();
}

}  // namespace ember
