#pragma once

#include "engine/scene/layers.h"
#include "frame/singleton.h"
#include "modes/arena/arena_towers.h"

namespace ember {

/// The rules of an arena level: its build, the drop of the heroes, fights, items, hints, win and loss.
class ArenaLevelController final : public SceneSingleton<ArenaLevelController> {
public:
    Template towerTemplate, playerBlueTemplate, playerRedTemplate, enemyTemplate, enemyReducingDameTemplate,
        bossTemplate, inscreaseDamgeItemTemplate, reducingDamgeItemTemplate, chestItemTemplate,
        weaponItemTemplate, leverSpikeTemplate, spikeMoveWithLeverTemplate;
    /// List N places the towers of a level with N towers, left to right.
    std::vector<Ref<Node>> spawn1TowerPos, spawn2TowerPos, spawn3TowerPos, spawn4TowerPos, spawn5TowerPos,
        spawn6TowerPos;
    /// The levels' file.
    std::string arenaLevelData;
    Ref<DameShowOfPlayController> dameShowOfPlayController;
    float sizeOfRoom = 1;
    float spaceOfRoom = 0.25f;
    float spaceCharOfRoom = 0.5f;
    float timeAttacking = 1;
    float timeAttackingBoss = 2;
    float timeWithItem = 0.25f;

    Ref<ArenaPlayerBase> playerBlueControl, playerRedControl;
    Ref<RoomOfTowerController> roomCurrentCharacter, previousRoomCharacter, roomTarget;
    int currentTowerID = 0;
    Ref<TowerController> towerOfPlayerController;
    std::vector<Ref<TowerController>> listTowerController;
    std::vector<Ref<RoomOfTowerController>> listRoomOfTowerController;
    int totalRoomOfLevel = 0;
    int totalRoomClearOfLevel = 0;
    int totalRoomBiggestOfTower = 0, totalRoomBiggestY = 0, totalRoomBiggestX = 0;
    float sizeBiggetOfTower = 0;
    int enemyCount = 0;
    int dameOfPlayer = 0;
    bool isWin = false, isLose = false, isUseHint = false, isAttacking = false, isItemProgressing = false;
    int coinEarnOfLevel = 0;
    std::vector<int> listIdWeaponAvailable;
    int idWeaponCollected = -1;
    bool weaponCollected = false;
    /// The weapon that a boss of this level dropped; a later boss that pays coins does not change it.
    int idWeaponDropped = -1;

    static void Describe(Schema<ArenaLevelController>& schema);

    const ArenaLevelData& Levels() const;
    void SpawnTower(int indexLevel);
    void InitStart();
    void DeleteCurrentTower();
    void SetEnd();
    void AddLisRoomOfTower(Ref<RoomOfTowerController> room) { listRoomOfTowerController.push_back(room); }
    void SetPlayerDrag(bool canDrag);
    void CheckColorRoomWithDrag(bool isDrag);
    void SetPlayerPosWithRoom();
    void CheckAttack();
    /// Makes the two heroes in their start room.
    void SpawnHeroes(Ref<RoomOfTowerController> room);
    void SetPlayerPosStart();
    void SetDameOfPlayer(int value);
    void IncreaseDameOfPlayer(int value);
    void ReducingDameOfPlayer(int value);
    void CheckEndAttack();
    void CoinWinRoom();
    void CheckEndWithItem();
    void CheckDamePlayerWithItem();
    void ShowHint();
    void DelaySetDragCheck(float time);
    void CheckListWeaponAvailable();
    float CalculateSizeBiggetOfTower() const;
    int GetTotalLevelData() const { return static_cast<int>(Levels().listArenaLevelInfo.size()); }
    void CoinCompleteLevel();

private:
    void OnCreate() override;
    Routine DelayTimeAttack(Ref<RoomOfTowerController> room);
    Routine DelayTimeWithItem(Ref<RoomOfTowerController> room);
    Routine BlockPointer(float time);
    void StopLevelSteps();
    void ApplyItem(const Ref<RoomOfTowerController>& room);
    void SwitchOffSpikes(ItemColor color);
    void PlaceTower(const Ref<TowerController>& tower, size_t index, size_t count);
    void MeasureLevel();
    void PlaceHeroes(Vec2 point, bool atStart);
    void EarnCoins(const Ref<ArenaEnemyBase>& from, int amount);
    void DropWeapon(const Ref<RoomOfTowerController>& room, const Ref<ArenaEnemyBase>& boss);
    void ForBothHeroes(void (ArenaPlayerBase::*act)());
};

/// Reads the pointer every frame: a press on the heroes' room picks them up, a release drops them.
class DragObject final : public SceneSingleton<DragObject> {
public:
    bool isCanCheck = false;
    LayerMask roomLayer = LayerMask::All();
    LayerMask characterLayer = LayerMask::All();
    bool isCanDrag = false;

    static void Describe(Schema<DragObject>& schema);

private:
    void OnFrame() override;
    Ref<RoomOfTowerController> RoomUnderPointer() const;
};

/// The arena's progress across levels and the end of each.
class ArenaGameManager final : public SceneSingleton<ArenaGameManager> {
public:
    int currentLevel = 0;
    bool isWin = false;
    bool isLose = false;

    void PlayGame();
    void CompleteLevel();
    void Lose();
    void SetDataCompleteLevel();
    void DelayShowResult();
    void SetEnd();

private:
    void OnCreate() override;
};

}  // namespace ember
