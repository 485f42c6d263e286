/*
 * Builds an arena level and carries it from the first drop of the heroes to a win or loss.
 * SpawnTower resets the state, makes and places the towers, and measures them for the camera. A
 * drop then runs through SetPlayerPosWithRoom and CheckAttack into a timed routine, and for a
 * fight CheckEndAttack compares the damage totals, pays the reward and either ends the level or
 * hands control back. DragObject's isCanCheck is the lock between the two sides: it goes off when
 * a room starts to resolve and comes back on after a won fight that leaves rooms to clear.
 */
#include "modes/arena/arena_level.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/profile/game_config.h"
#include "frame/profile/game_tables.h"
#include "modes/arena/arena_screens.h"

namespace ember {

void ArenaLevelController::Describe(Schema<ArenaLevelController>& schema) {
    schema.Field("towerTemplate", &ArenaLevelController::towerTemplate)
        .Field("playerBlueTemplate", &ArenaLevelController::playerBlueTemplate)
        .Field("playerRedTemplate", &ArenaLevelController::playerRedTemplate)
        .Field("enemyTemplate", &ArenaLevelController::enemyTemplate)
        .Field("enemyReducingDameTemplate", &ArenaLevelController::enemyReducingDameTemplate)
        .Field("bossTemplate", &ArenaLevelController::bossTemplate)
        .Field("inscreaseDamgeItemTemplate", &ArenaLevelController::inscreaseDamgeItemTemplate)
        .Field("reducingDamgeItemTemplate", &ArenaLevelController::reducingDamgeItemTemplate)
        .Field("chestItemTemplate", &ArenaLevelController::chestItemTemplate)
        .Field("weaponItemTemplate", &ArenaLevelController::weaponItemTemplate)
        .Field("leverSpikeTemplate", &ArenaLevelController::leverSpikeTemplate)
        .Field("spikeMoveWithLeverTemplate", &ArenaLevelController::spikeMoveWithLeverTemplate)
        .Link("spawn1TowerPos", &ArenaLevelController::spawn1TowerPos)
        .Link("spawn2TowerPos", &ArenaLevelController::spawn2TowerPos)
        .Link("spawn3TowerPos", &ArenaLevelController::spawn3TowerPos)
        .Link("spawn4TowerPos", &ArenaLevelController::spawn4TowerPos)
        .Link("spawn5TowerPos", &ArenaLevelController::spawn5TowerPos)
        .Link("spawn6TowerPos", &ArenaLevelController::spawn6TowerPos)
        .Field("arenaLevelData", &ArenaLevelController::arenaLevelData)
        .Link("dameShowOfPlayController", &ArenaLevelController::dameShowOfPlayController)
        .Field("sizeOfRoom", &ArenaLevelController::sizeOfRoom)
        .Field("spaceOfRoom", &ArenaLevelController::spaceOfRoom)
        .Field("spaceCharOfRoom", &ArenaLevelController::spaceCharOfRoom)
        .Field("timeAttacking", &ArenaLevelController::timeAttacking)
        .Field("timeAttackingBoss", &ArenaLevelController::timeAttackingBoss)
        .Field("timeWithItem", &ArenaLevelController::timeWithItem);
}

void ArenaLevelController::OnCreate() {
    if (!CheckInstance()) return;
    // The result is dropped on purpose: loading here makes a faulty level file throw when the
    // controller is created, not at the first SpawnTower.
    Levels();
}

const ArenaLevelData& ArenaLevelController::Levels() const { return LoadArenaLevels(arenaLevelData); }

// The build.

void ArenaLevelController::SpawnTower(int indexLevel) {
    InitStart();
    DeleteCurrentTower();
    const auto& levels = Levels().listArenaLevelInfo;
    const ArenaLevelInfo& level =
        levels[static_cast<size_t>(std::clamp(indexLevel, 0, GetTotalLevelData() - 1))];
    for (size_t i = 0; i < level.listTower.size(); ++i) {
        const TowerInfo& info = level.listTower[i];
        const Ref<TowerController> tower =
            towerTemplate.Instantiate({.parent = node})->Get<TowerController>();
        PlaceTower(tower, i, level.listTower.size());
        tower->InitData(info);
        listTowerController.push_back(tower);
        const int rooms = static_cast<int>(info.listRoomOfTower.size());
        // Keeps a running maximum, which works because InitStart has set totalRoomBiggestOfTower
        // back to 0.
        if (rooms > totalRoomBiggestOfTower) totalRoomBiggestOfTower = totalRoomBiggestY = rooms;
    }
    totalRoomBiggestX = static_cast<int>(level.listTower.size());
    // A wide level counts as at least one room less than its number of towers: 6 towers of 3 rooms
    // are measured as 5 rooms high.
    totalRoomBiggestOfTower = std::max(totalRoomBiggestOfTower, totalRoomBiggestX - 1);
    // Must follow the line above, which settles the room count, and precede the camera call, so
    // that the size is up to date by then.
    MeasureLevel();
    CameraArenaModeController::Instance()->SetCamSizeForLevel();
}

void ArenaLevelController::PlaceTower(const Ref<TowerController>& tower, size_t index, size_t count) {
    const std::array lists{&spawn1TowerPos, &spawn2TowerPos, &spawn3TowerPos,
                           &spawn4TowerPos, &spawn5TowerPos, &spawn6TowerPos};
    // Guards the subtraction below, since a count of 0 would wrap round to a huge index. The six
    // lists match kMostTowers, so raising that limit needs another list here.
    if (count < 1 || count > lists.size()) return;
    const auto& markers = *lists[count - 1];
    // A tower without a marker stays where it was instantiated.
    if (index < markers.size()) tower->node->SetPosition(markers[index]->Position());
}

void ArenaLevelController::MeasureLevel() { sizeBiggetOfTower = CalculateSizeBiggetOfTower(); }

// Rooms, the gaps between them, and a fixed margin of 2. With the default sizes, 4 rooms give 1 *
// 4 + 0.25 * 3 + 2 = 6.75.
float ArenaLevelController::CalculateSizeBiggetOfTower() const {
    const auto rooms = static_cast<float>(totalRoomBiggestOfTower);
    return sizeOfRoom * rooms + spaceOfRoom * (rooms - 1) + 2;
}

// A fight still waiting in DelayTimeAttack would otherwise reach CheckEndAttack after the reset,
// when roomCurrentCharacter is null.
void ArenaLevelController::StopLevelSteps() {
    StopRoutines();
    CancelDelayedCalls();
}

// Prepares a fresh level and unlocks the pointer. The old towers still exist when it returns;
// SpawnTower deletes them next.
void ArenaLevelController::InitStart() {
    StopLevelSteps();
    enemyCount = coinEarnOfLevel = dameOfPlayer = 0;
    towerOfPlayerController = nullptr;
    playerBlueControl = playerRedControl = nullptr;
    roomCurrentCharacter = previousRoomCharacter = roomTarget = nullptr;
    totalRoomOfLevel = totalRoomClearOfLevel = totalRoomBiggestOfTower = 0;
    if (dameShowOfPlayController) dameShowOfPlayController->SetActiveDamageOfPlayer(false);
    isUseHint = isWin = isLose = weaponCollected = false;
    // -1 means that no boss of this level has dropped a weapon.
    idWeaponDropped = -1;
    DragObject::Instance()->isCanCheck = true;
    CheckListWeaponAvailable();
}

void ArenaLevelController::DeleteCurrentTower() {
    listRoomOfTowerController.clear();
    for (auto tower = listTowerController.rbegin(); tower != listTowerController.rend(); ++tower) {
        // Entries can be null, so each is tested before its node is destroyed.
        if (*tower) (*tower)->node->Destroy();
    }
    listTowerController.clear();
}

// Unlike InitStart, this also deletes the towers and leaves the pointer locked, so no drag can
// start until another level is set up.
void ArenaLevelController::SetEnd() {
    StopLevelSteps();
    coinEarnOfLevel = dameOfPlayer = 0;
    playerBlueControl = playerRedControl = nullptr;
    roomTarget = roomCurrentCharacter = previousRoomCharacter = nullptr;
    totalRoomOfLevel = totalRoomClearOfLevel = totalRoomBiggestOfTower = 0;
    if (dameShowOfPlayController) dameShowOfPlayController->SetActiveDamageOfPlayer(false);
    isUseHint = isWin = isLose = weaponCollected = false;
    DeleteCurrentTower();
    DragObject::Instance()->isCanCheck = false;
}

// The heroes.

void ArenaLevelController::SpawnHeroes(Ref<RoomOfTowerController> room) {
    playerBlueControl = playerBlueTemplate.Instantiate({.parent = room->node})->Get<ArenaPlayerBase>();
    playerRedControl = playerRedTemplate.Instantiate({.parent = room->node})->Get<ArenaPlayerBase>();
    // These must be set before SetPlayerPosStart, which reads the current room for the position,
    // the direction and the starting damage.
    roomCurrentCharacter = previousRoomCharacter = room;
    currentTowerID = room->towerId;
    SetPlayerPosStart();
}

// Takes a pointer to a member function and skips a hero that does not exist, so it can be called
// before the heroes are spawned.
void ArenaLevelController::ForBothHeroes(void (ArenaPlayerBase::*act)()) {
    if (playerBlueControl) ((*playerBlueControl).*act)();
    if (playerRedControl) ((*playerRedControl).*act)();
}

void ArenaLevelController::SetPlayerDrag(bool canDrag) {
    if (!playerBlueControl || !playerRedControl) return;
    playerBlueControl->SetDrag(canDrag);
    playerRedControl->SetDrag(canDrag);
}

// Sets the heroes side by side in the current room and makes its node their parent. A Center room
// spreads them round the point; otherwise blue stands on the point and red to one side of it.
void ArenaLevelController::PlaceHeroes(Vec2 point, bool atStart) {
    const SpawnDirection direction = roomCurrentCharacter->roomSpawnDirection;
    const float space = spaceCharOfRoom;
    Vec2 blue = point;
    Vec2 red = point;
    if (direction == SpawnDirection::Center) {
        // With a space of 0.5 and a point at x = 2, blue lands at 1.6 and red at 2.4.
        blue.x = point.x - space + 0.1f;
        red.x = point.x + space - 0.1f;
    } else {
        // The side flips between the first placement and a later drop: in a Right room red stands
        // to the left of blue at the start, but to the right after a drop. A Left room does the
        // opposite.
        const bool towardRight = (direction == SpawnDirection::Right) != atStart;
        red.x = point.x + (towardRight ? space : -space);
    }
    for (const auto& hero : {playerBlueControl, playerRedControl})
        hero->node->SetParent(roomCurrentCharacter->node);
    playerBlueControl->SetPosWithChangeRoom(blue, direction);
    playerRedControl->SetPosWithChangeRoom(red, direction);
}

void ArenaLevelController::SetPlayerPosStart() {
    PlaceHeroes(roomCurrentCharacter->GetStartPosSpawn(), true);
    // In the start room the total is not an enemy's strength but the damage the heroes begin with.
    SetDameOfPlayer(roomCurrentCharacter->totalDameOfRoom);
    if (!dameShowOfPlayController) return;
    dameShowOfPlayController->SetTransFollow(playerRedControl->node, playerBlueControl->node);
    dameShowOfPlayController->SetActiveDamageOfPlayer(true);
}

// Damage changes made during play pass through here so that the label stays in step with
// dameOfPlayer.
void ArenaLevelController::SetDameOfPlayer(int value) {
    dameOfPlayer = value;
    if (dameShowOfPlayController) dameShowOfPlayController->UpdateDameOfPlayerText(dameOfPlayer);
}

void ArenaLevelController::IncreaseDameOfPlayer(int value) {
    SetDameOfPlayer(SaturatingAdd(dameOfPlayer, value));
    ForBothHeroes(&ArenaPlayerBase::ActiveZoneParticle);
}

void ArenaLevelController::ReducingDameOfPlayer(int value) {
    SetDameOfPlayer(SaturatingAdd(dameOfPlayer, -value));
}

// The drop.

void ArenaLevelController::CheckColorRoomWithDrag(bool isDrag) {
    for (const auto& room : listRoomOfTowerController) {
        if (!room) continue;
        if (!isDrag) {
            room->ResetColorBGSprite();
            continue;
        }
        // Unlocks rooms in the heroes' tower and its direct neighbours: from tower 2, those in
        // towers 1 to 3. The flag is only ever raised here, so a room once unlocked stays open
        // after the heroes move on.
        if (!room->roomCanDrag && std::abs(room->towerId - currentTowerID) <= 1) room->roomCanDrag = true;
        room->SetColorBGSprite(room->roomCanDrag);
    }
}

// Settles a drop. Without a target, or with one still locked, the heroes are put back into the
// room they came from.
void ArenaLevelController::SetPlayerPosWithRoom() {
    if (roomTarget && roomTarget->roomCanDrag) {
        const Ref<RoomOfTowerController> left = roomCurrentCharacter;
        // An enemy room leaves its tower once the heroes move out of it, and the heroes' tower
        // grows by one room. Dropping them back into the same room changes nothing, and start and
        // item rooms stay.
        if (roomTarget != left && left->roomInfo.IsEnemyRoom()) {
            std::erase(listRoomOfTowerController, left);
            for (const auto& tower : listTowerController) {
                if (tower->GetIDTower() == left->towerId) {
                    tower->RemoveRoom(left);
                    break;
                }
            }
            towerOfPlayerController->AddRoom();
        }
        previousRoomCharacter = roomCurrentCharacter;
        roomCurrentCharacter = roomTarget;
        currentTowerID = roomTarget->towerId;
    }
    // The heroes leave a room that is going away before it takes them along.
    PlaceHeroes(roomCurrentCharacter->GetPosSpawn(), false);
    // Runs after a failed drop as well; CheckAttack ignores a room that is already clear.
    CheckAttack();
}

void ArenaLevelController::CheckAttack() {
    const Ref<RoomOfTowerController> room = roomCurrentCharacter;
    if (room->roomClear) return;
    // Locks the pointer before the routine starts, so the current room cannot change during the
    // wait. CheckEndAttack relies on this, as it reads roomCurrentCharacter again.
    DragObject::Instance()->isCanCheck = false;
    if (room->roomInfo.typeOfRoom == RoomType::ITEM) Start("DelayTimeWithItem", DelayTimeWithItem(room));
    else Start("DelayTimeAttack", DelayTimeAttack(room));
}

// Fights.

Routine ArenaLevelController::DelayTimeAttack(Ref<RoomOfTowerController> room) {
    isAttacking = true;
    ForBothHeroes(&ArenaPlayerBase::SetAttack);
    for (const auto& actor : room->Actors()) actor->Attack();
    co_await GameSeconds(room->roomInfo.characterType == CharacterType::BOSS ? timeAttackingBoss
                                                                             : timeAttacking);
    CheckEndAttack();
}

void ArenaLevelController::CheckEndAttack() {
    const Ref<RoomOfTowerController> room = roomCurrentCharacter;
    const int total = room->totalDameOfRoom;
    // A tie is lost: the heroes need at least one point more than the room. On a tie the actors
    // die too, while a stronger room plays its win.
    if (total >= dameOfPlayer) {
        isLose = true;
        ForBothHeroes(&ArenaPlayerBase::Die);
        for (const auto& actor : room->Actors()) {
            if (total == dameOfPlayer) actor->Die();
            else actor->Win();
        }
        ArenaGameManager::Instance()->Lose();
        return;
    }
    room->roomClear = true;
    // Comes before the actors' Die calls, as coins and weapons start from the position of the
    // first enemy.
    CoinWinRoom();
    if (room->roomInfo.characterType == CharacterType::ENEMYREDUCINGDAME) {
        // This kind costs its total even when beaten: 10 damage against 4 leaves 6, where another
        // enemy would raise it to 14. Since the total is below the damage here, at least 1
        // remains.
        ReducingDameOfPlayer(total);
        dameShowOfPlayController->ShowChange(total, ItemType::ReducingDamage);
    } else {
        IncreaseDameOfPlayer(total);
        dameShowOfPlayController->ShowChange(total, ItemType::IncreasedDamage);
    }
    for (const auto& actor : room->Actors()) actor->Die();
    room->CheckShowHintWithDrag();
    // Counts this room first, then compares, so clearing the last room completes the level and
    // returns with the pointer still locked.
    if (++totalRoomClearOfLevel >= totalRoomOfLevel) {
        isWin = true;
        ForBothHeroes(&ArenaPlayerBase::Win);
        ArenaGameManager::Instance()->CompleteLevel();
        return;
    }
    isAttacking = false;
    ForBothHeroes(&ArenaPlayerBase::WinOfRoom);
    DragObject::Instance()->isCanCheck = true;
}

// The flying coins are only a picture, one per full 100: an amount of 250 shows 2 yet adds 250.
// Without an enemy or the red hero the effect is skipped, but the coins still count.
void ArenaLevelController::EarnCoins(const Ref<ArenaEnemyBase>& from, int amount) {
    constexpr int kCoinsPerItem = 100;
    if (from && playerRedControl) {
        const Vec2 start = from->node->Position() + Vec2{0, 0.2f};
        const Vec2 end = playerRedControl->node->Position() + Vec2{0, 0.5f};
        AddItemEffectManager::Instance()->ShowItemsSprite(ItemType::Coin, start, end, amount / kCoinsPerItem);
    }
    coinEarnOfLevel = SaturatingAdd(coinEarnOfLevel, amount);
}

// Callers must make sure that idWeaponCollected is not -1. It is copied to idWeaponDropped because
// the next boss picks a new candidate.
void ArenaLevelController::DropWeapon(const Ref<RoomOfTowerController>& room,
                                      const Ref<ArenaEnemyBase>& boss) {
    weaponCollected = true;
    idWeaponDropped = idWeaponCollected;
    const Vec2 at = boss ? boss->node->Position() + Vec2{0, 0.75f} : room->node->Position();
    const Ref<Node> weapon = weaponItemTemplate.Instantiate({.parent = room->node, .position = at});
    if (auto picture = weapon->Get<WeaponItemController>()) picture->SetSprite(idWeaponCollected);
    // Remembered so that CheckListWeaponAvailable does not offer the same weapon next time.
    GameConfig::ArenaLastWeaponIdShow = idWeaponCollected;
}

void ArenaLevelController::CoinWinRoom() {
    const Ref<RoomOfTowerController> room = roomCurrentCharacter;
    const Ref<ArenaEnemyBase> first = room->FirstOfKind();
    switch (room->roomInfo.characterType) {
        case CharacterType::ENEMYREDUCINGDAME:
            EarnCoins(first, Utils::GetRandom(GameConfig::CoinEarnEnemyArena));
            break;
        case CharacterType::ENEMY:
            // A plain enemy pays in about half of the wins and otherwise gives nothing.
            if (Random().Value() <= 0.5f) EarnCoins(first, Utils::GetRandom(GameConfig::CoinEarnEnemyArena));
            break;
        case CharacterType::BOSS:
            // Picks again for each boss, so that a weapon dropped earlier in the level is not
            // offered twice in a row. If no weapon is left, the boss always pays coins.
            CheckListWeaponAvailable();
            if (idWeaponCollected != -1 && Random().Value() > 0.5f) DropWeapon(room, first);
            else EarnCoins(first, Utils::GetRandom(GameConfig::CoinEarnBossArena));
            break;
        case CharacterType::PLAYER: break;
    }
}

// Collects the default weapons that are still locked, leaves out the one shown last, and picks one
// at random as the candidate.
void ArenaLevelController::CheckListWeaponAvailable() {
    listIdWeaponAvailable.clear();
    for (const int id : GameConfig::skinWeaponDefaults) {
        if (!GameConfig::IsUnlockedWeapon(id) && id != GameConfig::ArenaLastWeaponIdShow)
            listIdWeaponAvailable.push_back(id);
    }
    // The empty case is handled first, so GetRandom always has something to choose from; -1 tells
    // CoinWinRoom to pay coins instead.
    idWeaponCollected = listIdWeaponAvailable.empty() ? -1 : Utils::GetRandom(listIdWeaponAvailable);
}

}  // namespace ember
