/*
 * Loads arena levels from YAML and refuses badly formed ones before a level is built from them.
 * LoadArenaLevels decodes the file into nested levels, towers and rooms, then passes each level to
 * FindLevelFault, which runs FindRoomFault on its rooms. Faults travel upward as text, with an
 * empty string for none found, and the loader turns them into a thrown Fault. SaturatingAdd also
 * keeps the damage and coin sums of a running level within an int.
 */
#include "modes/arena/arena_data.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/core/fault.h"
#include "engine/data/assets.h"

namespace ember {

void CharacterOfRoomInfo::Describe(Schema<CharacterOfRoomInfo>& schema) {
    schema.Field("characterType", &CharacterOfRoomInfo::characterType)
        .Field("spawnDirection", &CharacterOfRoomInfo::spawnDirection)
        .Field("damage", &CharacterOfRoomInfo::damage);
}

void ItemOfRoomInfo::Describe(Schema<ItemOfRoomInfo>& schema) {
    schema.Field("itemType", &ItemOfRoomInfo::itemType)
        .Field("spawnDirection", &ItemOfRoomInfo::spawnDirection)
        .Field("itemColor", &ItemOfRoomInfo::itemColor)
        .Field("value", &ItemOfRoomInfo::value);
}

// Looks at the actors and not at the room's own characterType, so a CHARACTER room marked PLAYER
// but without a PLAYER actor does not count.
bool RoomOfTower::IsStartRoom() const {
    return typeOfRoom == RoomType::CHARACTER &&
           std::ranges::any_of(listCharacterOfRoom, [](const auto& actor) {
               return actor.characterType == CharacterType::PLAYER;
           });
}

void RoomOfTower::Describe(Schema<RoomOfTower>& schema) {
    schema.Field("roomName", &RoomOfTower::roomName)
        .Field("roomId", &RoomOfTower::roomId)
        .Field("totalDameOfRoom", &RoomOfTower::totalDameOfRoom)
        .Field("typeOfRoom", &RoomOfTower::typeOfRoom)
        .Field("disableShowHint", &RoomOfTower::disableShowHint)
        .Field("hintValue", &RoomOfTower::hintValue)
        .Field("characterType", &RoomOfTower::characterType)
        .Field("listCharacterOfRoom", &RoomOfTower::listCharacterOfRoom)
        .Field("itemOfRoom", &RoomOfTower::itemOfRoom);
}

void TowerInfo::Describe(Schema<TowerInfo>& schema) {
    schema.Field("towerName", &TowerInfo::towerName)
        .Field("towerId", &TowerInfo::towerId)
        .Field("listRoomOfTower", &TowerInfo::listRoomOfTower);
}

void ArenaLevelInfo::Describe(Schema<ArenaLevelInfo>& schema) {
    schema.Field("levelName", &ArenaLevelInfo::levelName)
        .Field("level", &ArenaLevelInfo::level)
        .Field("listTower", &ArenaLevelInfo::listTower);
}

void ArenaLevelData::Describe(Schema<ArenaLevelData>& schema) {
    schema.Field("listArenaLevelInfo", &ArenaLevelData::listArenaLevelInfo);
}

// Widening to long long comes before the sum, since two ints added as ints could overflow before
// the clamp saw them. For example, 2147483647 + 1 gives 2147483647.
int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<long long>(
        static_cast<long long>(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The product of two ints fits in long long, so the clamp sees the exact value: 100000 * 100000
// comes back as 2147483647.
int SaturatingMultiply(int a, int b) {
    return static_cast<int>(std::clamp<long long>(
        static_cast<long long>(a) * b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace {

std::string FindRoomFault(const RoomOfTower& room) {
    // Item rooms and PLAYER rooms have no fight to check; the total of a start room is the heroes'
    // own damage, not a sum of actors.
    if (!room.IsEnemyRoom()) return "";
    const auto& actors = room.listCharacterOfRoom;
    if (std::ranges::none_of(actors,
                             [&](const auto& actor) { return actor.characterType == room.characterType; }))
        return "room " + room.roomName + " holds no actor of its kind";
    const int sum = std::accumulate(actors.begin(), actors.end(), 0,
                                    [](int total, const auto& actor) { return total + actor.damage; });
    // Actors that show 3 and 4 need a room total of 7; a total of 8 is refused.
    if (sum != room.totalDameOfRoom) return "room " + room.roomName + " shows another total than it has";
    return "";
}

}  // namespace

std::string FindLevelFault(const ArenaLevelInfo& level) {
    const auto towers = level.listTower.size();
    if (towers < 1 || towers > kMostTowers) return "it has " + std::to_string(towers) + " towers";
    int startRooms = 0;
    for (const TowerInfo& tower : level.listTower) {
        for (const RoomOfTower& room : tower.listRoomOfTower) {
            // The bool adds 0 or 1 across all towers, so two start rooms in different towers are
            // caught too.
            startRooms += room.IsStartRoom();
            if (std::string fault = FindRoomFault(room); !fault.empty()) return fault;
        }
    }
    if (startRooms != 1) return "it has " + std::to_string(startRooms) + " rooms for the heroes";
    return "";
}

const ArenaLevelData& LoadArenaLevels(const std::string& path) {
    return Assets::Cached<ArenaLevelData>(path, [&] {
        ArenaLevelData levels;
        Decode(Assets::ReadYaml(path), levels);
        // SpawnTower clamps its index between 0 and the level count minus 1, a range that needs at
        // least one level.
        if (levels.listArenaLevelInfo.empty()) throw Fault("{} holds no arena level", path);
        for (const ArenaLevelInfo& level : levels.listArenaLevelInfo) {
            if (std::string fault = FindLevelFault(level); !fault.empty())
                throw Fault("{}: arena level '{}' is refused: {}", path, level.levelName, fault);
        }
        return levels;
    });
}

}  // namespace ember
