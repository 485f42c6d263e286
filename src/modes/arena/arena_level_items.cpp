/*
 * Plays out the item of a room: a timed routine applies its effect to the heroes' strength, the
 * level's coins or other rooms, then closes the room and frees the pointer unless the level is
 * lost or won. A level's one hint and the payout of its coins are handled here too. The routines
 * share isWin, isLose and DragObject's isCanCheck, so each checks the level's state before letting
 * the player drag again.
 */
#include "modes/arena/arena_level.h"

#include <cmath>

#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/profile/game_config.h"
#include "frame/profile/game_tables.h"
#include "modes/arena/arena_screens.h"

namespace ember {

// Items.

Routine ArenaLevelController::DelayTimeWithItem(Ref<RoomOfTowerController> room) {
    isItemProgressing = true;
    co_await GameSeconds(0.1f);
    ApplyItem(room);
    room->CheckShowHintWithDrag();
    // The effect is already in force during this wait, so dameOfPlayer may sit at zero or below
    // until CheckEndWithItem judges it.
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
                // Counted for each item in the room, whether or not it holds a chest: two items
                // with a value of 50 add 100.
                coinEarnOfLevel = SaturatingAdd(coinEarnOfLevel, value);
            }
            ForBothHeroes(&ArenaPlayerBase::WinOfRoom);
            break;
        case ItemType::XDamage:
            PlaySound("ItemBuff");
            // Passes only the part to be added: a value of 3 with a strength of 20 gives 2 * 20 =
            // 40. A value of 1 or less gives 0. The popup shows the multiplier, not this amount.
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
            // Rounds the loss towards zero: 30 percent of 45 is 13.5, so 13 is taken.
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
            // The lever also works outside its own room, on spikes of the same colour.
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
        // Counts the spike room as cleared although nobody has been in it.
        room->roomClear = true;
        for (const auto& held : room->listItem) {
            if (auto spikes = held->node->Get<SpikeMoveWithLeverController>()) spikes->TurnOff();
        }
    }
}

void ArenaLevelController::CheckEndWithItem() {
    roomCurrentCharacter->roomClear = true;
    isItemProgressing = false;
    // Must come before the isLose test below, since it may set that flag; otherwise a lost level
    // would accept drags again.
    CheckDamePlayerWithItem();
    if (!isWin && !isLose) DragObject::Instance()->isCanCheck = true;
}

void ArenaLevelController::CheckDamePlayerWithItem() {
    // Strength doubles as life: a hero of 20 who loses 20 is at 0 and has lost.
    if (dameOfPlayer > 0) return;
    isLose = true;
    ForBothHeroes(&ArenaPlayerBase::Die);
    ArenaGameManager::Instance()->Lose();
}

// Hints and coins.

void ArenaLevelController::ShowHint() {
    if (isUseHint || isWin || isLose) return;
    isUseHint = true;
    // The pointer is held for 0.2 seconds per room, so a level of 5 rooms blocks it for one
    // second.
    DelaySetDragCheck(static_cast<float>(totalRoomOfLevel) * 0.2f);
    for (const auto& room : listRoomOfTowerController) room->SetActiveHint(true);
}

void ArenaLevelController::DelaySetDragCheck(float time) { Start("DelaySetDragCheck", BlockPointer(time)); }

Routine ArenaLevelController::BlockPointer(float time) {
    DragObject::Instance()->isCanCheck = false;
    co_await GameSeconds(time);
    // A fight or an item may have started during the wait. The pointer then stays blocked, and for
    // an item CheckEndWithItem gives it back.
    if (!IsPending("DelayTimeAttack") && !IsPending("DelayTimeWithItem") && !isWin && !isLose)
        DragObject::Instance()->isCanCheck = true;
}

void ArenaLevelController::CoinCompleteLevel() {
    GameConfig::Gold += static_cast<float>(coinEarnOfLevel);
    PostEvent(this, EventID::UpdateCoin);
    // Emptied after paying, so a second call adds nothing.
    coinEarnOfLevel = 0;
}

}  // namespace ember
