#pragma once

#include "engine/graphics/picture.h"
#include "levels/flow/game_manager.h"

namespace ember {

class Sprite;

/// The pictures of a door's parts in one theme.
struct PartDoorSprite {
    LevelTheme levelTheme = LevelTheme::Theme1;
    /// One for each part, in the order of `DoorController::partDoorSpriteRender`.
    std::vector<Picture> partDoorSprite;

    static void Describe(Schema<PartDoorSprite>& schema) {
        schema.Field("levelTheme", &PartDoorSprite::levelTheme)
            .Field("partDoorSprite", &PartDoorSprite::partDoorSprite);
    }
};

/// Dresses an exit door in the theme of its level, once, as the level starts.
class DoorController final : public Component {
public:
    std::vector<PartDoorSprite> listPartDoorSprite;
    std::vector<Ref<Sprite>> partDoorSpriteRender;

    static void Describe(Schema<DoorController>& schema);

    void SetSpriteForPartDoor();

private:
    void OnLoad() override;
    void OnStart() override { SetSpriteForPartDoor(); }
};

}  // namespace ember
