#pragma once

#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "frame/singleton.h"
#include "modes/arena/arena_actors.h"
#include "modes/arena/arena_items.h"

namespace ember {

/// One room of a tower: the heroes, enemies or item in it, its total, its hint number and its drag colours.
class RoomOfTowerController final : public Component {
public:
    Ref<Node> posSpawnCharLeft;
    Ref<Node> posSpawnCharRight;
    Ref<Node> posSpawnCharCenter;
    Ref<Sprite> bgSpriteRender;
    Ref<Collider> myCollider;
    Ref<Node> hintParentObject;
    Ref<Label> displayNumberOrderHintText;
    std::string bgRoomPlayerSprite, bgRoomPlayerSpriteGreen, bgRoomPlayerSpriteRed;
    std::string bgRoomEnemySprite, bgRoomEnemySpriteGreen, bgRoomEnemySpriteRed;
    /// Background height change per second of the frame-stepped appearing and vanishing.
    float speedChangeSize = 10;

    RoomOfTower roomInfo;
    int towerId = 0;
    bool roomOfTowerPlayer = false;
    bool roomClear = false;
    bool roomCanDrag = false;
    SpawnDirection roomSpawnDirection = SpawnDirection::Center;
    int totalDameOfRoom = 0;
    std::vector<Ref<ArenaEnemyController>> listEnemy;
    std::vector<Ref<ArenaEnemyReducingDameController>> listEnemyReducingDame;
    std::vector<Ref<ArenaBossController>> listBoss;
    std::vector<Ref<ItemBase>> listItem;
    Ref<Node> itemSpawn;

    static void Describe(Schema<RoomOfTowerController>& schema);

    void InitData(const RoomOfTower& info, int tower, bool onPlayerSide);
    Vec2 GetPosSpawn() const;
    Vec2 GetStartPosSpawn() const;
    void SetColorBGSprite(bool isAvailable);
    void ResetColorBGSprite();
    void SetActiveHint(bool active);
    void CheckShowHintWithDrag();
    void ReducingDameOfBoss(int value);
    int GetValueOfItem() const { return roomInfo.itemOfRoom.value; }
    int GetTotalDameOfRoom() const { return totalDameOfRoom; }
    void InscreaseDameOfRoom(int value) { totalDameOfRoom += value; }
    void ReducingDameOfRoom(int value) { totalDameOfRoom -= value; }
    void AnimationBuild();
    void AnimationDestroy();
    /// Frame-stepped twins of the two above: the background grows from nothing, or shrinks to nothing.
    Routine WaitAnimateBuild();
    Routine WaitAnimateDestroy();
    /// Every actor of the room, enemies first, then BOOM enemies, then bosses.
    std::vector<Ref<ArenaEnemyBase>> Actors() const;
    /// Where the first actor of the room's own kind stands, where its coins set out.
    Ref<ArenaEnemyBase> FirstOfKind() const;

private:
    void SetHintData();
    void SpawnObject();
    void SpawnCharacter();
    void SpawnItem();
    void SetSpriteForRoom() { ResetColorBGSprite(); }
    Vec2 PointOf(SpawnDirection direction) const;
    void SetCollider(bool on);
};

/// A stack of rooms on its ground.
class TowerController final : public Component {
public:
    Ref<Sprite> towerSpriteRender;
    std::string towerBgSprite1;
    std::string towerBgSprite2;
    Template roomOfTowerTemplate;
    float sizeOfRoom = 1;
    float spaceOfRoom = 0.5f;
    float speedChangeSize = 10;
    TowerInfo towerInfo;
    std::vector<Ref<RoomOfTowerController>> listRoomOfTower;
    bool isTowerForChar = false;

    static void Describe(Schema<TowerController>& schema);

    void InitData(const TowerInfo& info);
    void AddRoom();
    void RemoveRoom(const Ref<RoomOfTowerController>& room);
    int GetIDTower() const { return towerInfo.towerId; }
    float HeightOfSlot(int slot) const;
    float GroundHeight(int rooms) const;

private:
    void SpawnRoomOfTower();
    void SetSpriteForTower();
    void SetUpSizeOfGround();
    void ChangeSizeOfGround();
    Routine GrowGround(float target);
    Ref<RoomOfTowerController> MakeRoom(int slot, const RoomOfTower& info, bool onPlayerSide);
};

/// Frames each level: from a strip of ground under the towers' feet up past the tallest, with the headroom
/// that the rooms added during the climb need, and wide enough for the whole row, whatever the shape of the
/// screen.
class CameraArenaModeController final : public SceneSingleton<CameraArenaModeController> {
public:
    /// How far under the middle the towers stand. With no ground shown and a screen wide enough for the row,
    /// the view's foot is there.
    float defaultCamSize = 5;
    /// The ground that shows under their feet, and the room beside the outermost ones.
    float groundShown = 1;
    float sideRoom = 0.5f;
    float speedCamMove = 0.5f;

    static void Describe(Schema<CameraArenaModeController>& schema);

    void SetCamSizeForLevel();

private:
    /// Frames the level again when the screen changes shape.
    void OnLateFrame() override;
    /// How far the row of towers reaches to either side of the camera.
    float Reach(float middle) const;

    float framedAspect = 0;
};

}  // namespace ember
