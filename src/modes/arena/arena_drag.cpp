/*
 * Turns pointer input into moves of the heroes. A press on their current room starts a drag, each
 * held frame stores the room under the pointer as the level's roomTarget, and the release lets
 * SetPlayerPosWithRoom settle the move. While isCanCheck is false, as during a fight, the pointer
 * is ignored.
 */
#include "modes/arena/arena_level.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace ember {

// The pointer.

void DragObject::Describe(Schema<DragObject>& schema) {
    schema.Field("roomLayer", &DragObject::roomLayer).Field("characterLayer", &DragObject::characterLayer);
}

Ref<RoomOfTowerController> DragObject::RoomUnderPointer() const {
    const Ref<Collider> hit = Physics::FindAt(Input::Main().InWorld(), roomLayer);
    if (!hit || !hit->node->HasTag("Ground")) return nullptr;
    return hit->node->Get<RoomOfTowerController>();
}

void DragObject::OnFrame() {
    if (!isCanCheck) return;
    const MainPointer& pointer = Input::Main();
    const Ref<ArenaLevelController> level = ArenaLevelController::Instance();
    if (pointer.wasPressed) {
        const Ref<RoomOfTowerController> room = RoomUnderPointer();
        // The null test matters because roomCurrentCharacter is null between levels, and a press
        // on no room would otherwise match it.
        if (room && room == level->roomCurrentCharacter) {
            isCanDrag = true;
            level->SetPlayerDrag(true);
            level->CheckColorRoomWithDrag(true);
        }
    }
    if (pointer.isDown && isCanDrag) level->roomTarget = RoomUnderPointer();
    if (pointer.wasReleased && isCanDrag) {
        isCanDrag = false;
        level->SetPlayerDrag(false);
        level->SetPlayerPosWithRoom();
        level->CheckColorRoomWithDrag(false);
    }
}

}  // namespace ember
