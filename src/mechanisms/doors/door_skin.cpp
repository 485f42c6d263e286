/*
 * Gives a door's parts the pictures of the level's theme. Loading refuses a theme whose number of
 * pictures differs from the number of parts, and this is what lets the later swap index both lists
 * with the same number.
 */
#include "mechanisms/doors/door_skin.h"

#include "engine/graphics/sprite.h"

namespace ember {

void DoorController::Describe(Schema<DoorController>& schema) {
    schema.Field("listPartDoorSprite", &DoorController::listPartDoorSprite)
        .Link("partDoorSpriteRender", &DoorController::partDoorSpriteRender);
}

void DoorController::OnLoad() {
    for (const PartDoorSprite& theme : listPartDoorSprite) {
        if (theme.partDoorSprite.size() != partDoorSpriteRender.size())
            throw Fault("{} needs a picture for each of its {} parts", NameOf(theme.levelTheme),
                        partDoorSpriteRender.size());
    }
}

void DoorController::SetSpriteForPartDoor() {
    const LevelTheme current = GameManager::Instance()->levelTheme;
    for (const PartDoorSprite& theme : listPartDoorSprite) {
        // A level theme that is not in the list leaves the parts with the pictures they had.
        if (theme.levelTheme != current) continue;
        for (size_t part = 0; part < partDoorSpriteRender.size(); ++part)
            partDoorSpriteRender[part]->image = theme.partDoorSprite[part];
    }
}

}  // namespace ember
