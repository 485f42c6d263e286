/*
 * Counts the pieces of ground that a hero's box touches, and registers the components of doors and
 * keys.
 */
#include "mechanisms/doors/doors.h"

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "mechanisms/doors/door_skin.h"
#include "mechanisms/doors/exit_door.h"
#include "mechanisms/doors/keys.h"

namespace ember {

bool IsSolidGround(const Node& node) { return node.layer == Layer::Named("Ground"); }

void TargetBoxDetech::OnCollisionEnter(const Collision& collision) {
    // Stepping from one slab to the next counts 1, 2, 1 and so never reads as airborne.
    if (IsSolidGround(*collision.other.node)) ++touching;
}

void TargetBoxDetech::OnCollisionExit(const Collision& collision) {
    // Stops at zero, so an exit whose entry was wiped by the reset on enabling cannot make the
    // count negative.
    if (IsSolidGround(*collision.other.node) && touching > 0) --touching;
}

void RegisterDoors(Registry& registry) {
    registry.Add<TargetBoxDetech, OpenDoor, openDoorIce, openDoorVa, DoorController, KeyFItem, KeyIItem>();
}

}  // namespace ember
