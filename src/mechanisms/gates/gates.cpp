/*
 * Adds the component types for gates, lever, lift, chains and motion effects to the registry it is
 * given. They go in as template arguments, so their headers are included here.
 */
#include "mechanisms/gates/gates.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/shapes.h"
#include "engine/scene/registry.h"
#include "mechanisms/gates/button_gates.h"
#include "mechanisms/gates/chains.h"
#include "mechanisms/gates/elevator.h"
#include "mechanisms/gates/lever.h"
#include "mechanisms/gates/motion_effects.h"

namespace ember {

void RegisterGates(Registry& registry) {
    registry
        .Add<controllerRope, ControllRope3, controllerRope2, gatCan, RopeElevator, FixedWheelController>();
    registry.Add<xich, dauxich, movexich, BridgeChain, RopeMoveCheckPlatform, Rumble, Roll>();
}

}  // namespace ember
