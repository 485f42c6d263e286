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
        if (rooms > totalRoomBiggestOfTower) totalRoomBiggestOfTower = totalRoomBiggestY = rooms;
    }
    totalRoomBiggestX = static_cast<int>(level.listTower.size());
    totalRoomBiggestOfTower = std::max(totalRoomBiggestOfTower, totalRoomBiggestX - 1);
    MeasureLevel();
    CameraArenaModeController::Instance()->SetCamSizeForLevel();
}

void ArenaLevelController::PlaceTower(const Ref<TowerController>& tower, size_t index, size_t count) {
    const std::array lists{&spawn1TowerPos, &spawn2TowerPos, &spawn3TowerPos,
                           &spawn4TowerPos, &spawn5TowerPos, &spawn6TowerPos};
    if (count < 1 || count > lists.size()) return;
    const auto& markers = *lists[count - 1];
    if (index < markers.size()) tower->node->SetPosition(markers[index]->Position());
}

void ArenaLevelController::MeasureLevel() { sizeBiggetOfTower = CalculateSizeBiggetOfTower(); }

float ArenaLevelController::CalculateSizeBiggetOfTower() const {
    const auto rooms = static_cast<float>(totalRoomBiggestOfTower);
    return sizeOfRoom * rooms + spaceOfRoom * (rooms - 1) + 2;
}

void ArenaLevelController::StopLevelSteps() {
    StopRoutines();
    CancelDelayedCalls();
}

void ArenaLevelController::InitStart() {
    StopLevelSteps();
    enemyCount = coinEarnOfLevel = dameOfPlayer = 0;
    towerOfPlayerController = nullptr;
    playerBlueControl = playerRedControl = nullptr;
    roomCurrentCharacter = previousRoomCharacter = roomTarget = nullptr;
    totalRoomOfLevel = totalRoomClearOfLevel = totalRoomBiggestOfTower = 0;
    if (dameShowOfPlayController) dameShowOfPlayController->SetActiveDamageOfPlayer(false);
    isUseHint = isWin = isLose = weaponCollected = false;
    idWeaponDropped = -1;
    DragObject::Instance()->isCanCheck = true;
    CheckListWeaponAvailable();
}

void ArenaLevelController::DeleteCurrentTower() {
    listRoomOfTowerController.clear();
    for (auto tower = listTowerController.rbegin(); tower != listTowerController.rend(); ++tower) {
        if (*tower) (*tower)->node->Destroy();
    }
    listTowerController.clear();
}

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
    roomCurrentCharacter = previousRoomCharacter = room;
    currentTowerID = room->towerId;
    SetPlayerPosStart();
}

void ArenaLevelController::ForBothHeroes(void (ArenaPlayerBase::*act)()) {
    if (playerBlueControl) ((*playerBlueControl).*act)();
    if (playerRedControl) ((*playerRedControl).*act)();
}

void ArenaLevelController::SetPlayerDrag(bool canDrag) {
    if (!playerBlueControl || !playerRedControl) return;
    playerBlueControl->SetDrag(canDrag);
    playerRedControl->SetDrag(canDrag);
}

void ArenaLevelController::PlaceHeroes(Vec2 point, bool atStart) {
    const SpawnDirection direction = roomCurrentCharacter->roomSpawnDirection;
    const float space = spaceCharOfRoom;
    Vec2 blue = point;
    Vec2 red = point;
    if (direction == SpawnDirection::Center) {
        blue.x = point.x - space + 0.1f;
        red.x = point.x + space - 0.1f;
    } else {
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
    SetDameOfPlayer(roomCurrentCharacter->totalDameOfRoom);
    if (!dameShowOfPlayController) return;
    dameShowOfPlayController->SetTransFollow(playerRedControl->node, playerBlueControl->node);
    dameShowOfPlayController->SetActiveDamageOfPlayer(true);
}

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
        if (!room->roomCanDrag && std::abs(room->towerId - currentTowerID) <= 1) room->roomCanDrag = true;
        room->SetColorBGSprite(room->roomCanDrag);
    }
}

void ArenaLevelController::SetPlayerPosWithRoom() {
    if (roomTarget && roomTarget->roomCanDrag) {
        const Ref<RoomOfTowerController> left = roomCurrentCharacter;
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
    CheckAttack();
}

void ArenaLevelController::CheckAttack() {
    const Ref<RoomOfTowerController> room = roomCurrentCharacter;
    if (room->roomClear) return;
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
    CoinWinRoom();
    if (room->roomInfo.characterType == CharacterType::ENEMYREDUCINGDAME) {
        ReducingDameOfPlayer(total);
        dameShowOfPlayController->ShowChange(total, ItemType::ReducingDamage);
    } else {
        IncreaseDameOfPlayer(total);
        dameShowOfPlayController->ShowChange(total, ItemType::IncreasedDamage);
    }
    for (const auto& actor : room->Actors()) actor->Die();
    room->CheckShowHintWithDrag();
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

void ArenaLevelController::EarnCoins(const Ref<ArenaEnemyBase>& from, int amount) {
    constexpr int kCoinsPerItem = 100;
    if (from && playerRedControl) {
        const Vec2 start = from->node->Position() + Vec2{0, 0.2f};
        const Vec2 end = playerRedControl->node->Position() + Vec2{0, 0.5f};
        AddItemEffectManager::Instance()->ShowItemsSprite(ItemType::Coin, start, end, amount / kCoinsPerItem);
    }
    coinEarnOfLevel = SaturatingAdd(coinEarnOfLevel, amount);
}

void ArenaLevelController::DropWeapon(const Ref<RoomOfTowerController>& room,
                                      const Ref<ArenaEnemyBase>& boss) {
    weaponCollected = true;
    idWeaponDropped = idWeaponCollected;
    const Vec2 at = boss ? boss->node->Position() + Vec2{0, 0.75f} : room->node->Position();
    const Ref<Node> weapon = weaponItemTemplate.Instantiate({.parent = room->node, .position = at});
    if (auto picture = weapon->Get<WeaponItemController>()) picture->SetSprite(idWeaponCollected);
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
            if (Random().Value() <= 0.5f) EarnCoins(first, Utils::GetRandom(GameConfig::CoinEarnEnemyArena));
            break;
        case CharacterType::BOSS:
            CheckListWeaponAvailable();
            if (idWeaponCollected != -1 && Random().Value() > 0.5f) DropWeapon(room, first);
            else EarnCoins(first, Utils::GetRandom(GameConfig::CoinEarnBossArena));
            break;
        case CharacterType::PLAYER: break;
    }
}

void ArenaLevelController::CheckListWeaponAvailable() {
    listIdWeaponAvailable.clear();
    for (const int id : GameConfig::skinWeaponDefaults) {
        if (!GameConfig::IsUnlockedWeapon(id) && id != GameConfig::ArenaLastWeaponIdShow)
            listIdWeaponAvailable.push_back(id);
    }
    idWeaponCollected = listIdWeaponAvailable.empty() ? -1 : Utils::GetRandom(listIdWeaponAvailable);
}

// Items.

Routine ArenaLevelController::DelayTimeWithItem(Ref<RoomOfTowerController> room) {
    isItemProgressing = true;
    co_await GameSeconds(0.1f);
    ApplyItem(room);
    room->CheckShowHintWithDrag();
    co_await GameSeconds(timeWithItem);
    CheckEndWithItem();
}

void ArenaLevelController::ApplyItem(const Ref<RoomOfTowerController>& room) {
    const ItemType kind = room->roomInfo.itemOfRoom.itemType;
    const int value = room->GetValueOfItem();
    const auto destroyItems = [&] {
        for (const auto& item : room->listItem) item->DestroyObject();
    };
    const auto popup = [&](ItemType shown) { dameShowOfPlayController->ShowChange(value, shown); };
    switch (kind) {
        case ItemType::IncreasedDamage:
            PlaySound("ItemBuff");
            IncreaseDameOfPlayer(value);
            popup(kind);
            destroyItems();
            ForBothHeroes(&ArenaPlayerBase::WinOfRoom);
            break;
        case ItemType::ReducingDamage:
            PlaySound("ItemNeft");
            ReducingDameOfPlayer(value);
            popup(kind);
            destroyItems();
            break;
        case ItemType::ChestCoin:
            PlaySound("OpenBox");
            for (const auto& item : room->listItem) {
                if (auto chest = item->node->Get<ChestItemController>()) chest->OpenChest();
                coinEarnOfLevel = SaturatingAdd(coinEarnOfLevel, value);
            }
            ForBothHeroes(&ArenaPlayerBase::WinOfRoom);
            break;
        case ItemType::XDamage:
            PlaySound("ItemBuff");
            IncreaseDameOfPlayer(SaturatingMultiply(std::max(value - 1, 0), dameOfPlayer));
            popup(kind);
            destroyItems();
            ForBothHeroes(&ArenaPlayerBase::WinOfRoom);
            break;
        case ItemType::ReducingDameOfBoss:
            PlaySound("ItemBuff");
            destroyItems();
            for (const auto& other : listRoomOfTowerController) other->ReducingDameOfBoss(value);
            ForBothHeroes(&ArenaPlayerBase::WinOfRoom);
            break;
        case ItemType::ReducingPercentDamage:
            PlaySound("ItemNeft");
            ReducingDameOfPlayer(
                static_cast<int>(std::trunc(static_cast<double>(dameOfPlayer) / 100 * value)));
            popup(kind);
            destroyItems();
            break;
        case ItemType::LeverSpike:
            PlaySound("GatCan");
            for (const auto& item : room->listItem) {
                if (auto lever = item->node->Get<LeverSpikeController>()) lever->TurnOff();
            }
            SwitchOffSpikes(room->roomInfo.itemOfRoom.itemColor);
            ForBothHeroes(&ArenaPlayerBase::WinOfRoom);
            break;
        case ItemType::SpikeMoveWithLever:
            PlaySound("Choc");
            ReducingDameOfPlayer(value);
            for (const auto& item : room->listItem) {
                if (auto spikes = item->node->Get<SpikeMoveWithLeverController>()) spikes->TurnOff();
            }
            break;
        default: break;
    }
}

void ArenaLevelController::SwitchOffSpikes(ItemColor color) {
    for (const auto& room : listRoomOfTowerController) {
        const ItemOfRoomInfo& item = room->roomInfo.itemOfRoom;
        if (room->roomInfo.typeOfRoom != RoomType::ITEM || item.itemType != ItemType::SpikeMoveWithLever ||
            item.itemColor != color)
            continue;
        room->roomClear = true;
        for (const auto& held : room->listItem) {
            if (auto spikes = held->node->Get<SpikeMoveWithLeverController>()) spikes->TurnOff();
        }
    }
}

void ArenaLevelController::CheckEndWithItem() {
    roomCurrentCharacter->roomClear = true;
    isItemProgressing = false;
    CheckDamePlayerWithItem();
    if (!isWin && !isLose) DragObject::Instance()->isCanCheck = true;
}

void ArenaLevelController::CheckDamePlayerWithItem() {
    if (dameOfPlayer > 0) return;
    isLose = true;
    ForBothHeroes(&ArenaPlayerBase::Die);
    ArenaGameManager::Instance()->Lose();
}

// Hints and coins.

void ArenaLevelController::ShowHint() {
    if (isUseHint || isWin || isLose) return;
    isUseHint = true;
    DelaySetDragCheck(static_cast<float>(totalRoomOfLevel) * 0.2f);
    for (const auto& room : listRoomOfTowerController) room->SetActiveHint(true);
}

void ArenaLevelController::DelaySetDragCheck(float time) { Start("DelaySetDragCheck", BlockPointer(time)); }

Routine ArenaLevelController::BlockPointer(float time) {
    DragObject::Instance()->isCanCheck = false;
    co_await GameSeconds(time);
    if (!IsPending("DelayTimeAttack") && !IsPending("DelayTimeWithItem") && !isWin && !isLose)
        DragObject::Instance()->isCanCheck = true;
}

void ArenaLevelController::CoinCompleteLevel() {
    GameConfig::Gold += static_cast<float>(coinEarnOfLevel);
    PostEvent(this, EventID::UpdateCoin);
    coinEarnOfLevel = 0;
}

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

// Progress.

void ArenaGameManager::OnCreate() {
    if (!CheckInstance()) return;
    GameTool::AudioManager::Instance()->PlayMusic("BGArenaNew");
    currentLevel = GameConfig::ArenaCurrentLevel;
}

void ArenaGameManager::PlayGame() {
    Stop("DelayShowResult");
    CancelDelayedCalls();
    isWin = isLose = false;
    ArenaLevelController::Instance()->SpawnTower(GameConfig::ArenaIndexLevel);
    ArenaTutorialController::Instance()->CheckTutorial();
}

void ArenaGameManager::CompleteLevel() {
    isWin = true;
    isLose = false;
    SetDataCompleteLevel();
    ArenaResultPanel::isCompleted = true;
    Delay("DelayShowResult", 2, [this] { DelayShowResult(); });
}

void ArenaGameManager::Lose() {
    isWin = false;
    isLose = true;
    ArenaResultPanel::isCompleted = false;
    Delay("DelayShowResult", 2, [this] { DelayShowResult(); });
}

void ArenaGameManager::SetDataCompleteLevel() {
    const int levels = ArenaLevelController::Instance()->GetTotalLevelData();
    if (GameConfig::ArenaCurrentLevel < levels) {
        ++currentLevel;
        GameConfig::ArenaCurrentLevel += 1;
        GameConfig::ArenaIndexLevel = currentLevel;
    } else {
        GameConfig::ArenaIndexLevel = Random().Int(0, levels);
    }
    GameConfig::ArenaBossSkinSelectedID = Random().Int(0, GameConfig::kLastBossSkin + 1);
}

void ArenaGameManager::DelayShowResult() { ArenaMainPanel::Instance()->ShowResult(); }

void ArenaGameManager::SetEnd() {
    Stop("DelayShowResult");
    CancelDelayedCalls();
    ArenaLevelController::Instance()->SetEnd();
}

}  // namespace ember
