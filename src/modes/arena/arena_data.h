#pragma once

#include <string>
#include <vector>

#include "engine/data/schema.h"
#include "home/fly_in/add_item_effect_manager.h"

namespace ember {

enum class CharacterType { PLAYER, ENEMY, BOSS, ENEMYREDUCINGDAME };
enum class SpawnDirection { Center, Left, Right };
enum class RoomType { CHARACTER, ITEM };
enum class ItemColor { None, Red, Blue };

struct CharacterOfRoomInfo {
    CharacterType characterType = CharacterType::ENEMY;
    SpawnDirection spawnDirection = SpawnDirection::Center;
    /// Only shown; the room's total decides the fight.
    int damage = 0;

    static void Describe(Schema<CharacterOfRoomInfo>& schema);
};

struct ItemOfRoomInfo {
    ItemType itemType = ItemType::IncreasedDamage;
    SpawnDirection spawnDirection = SpawnDirection::Center;
    /// Pairs a lever with the spikes of its colour.
    ItemColor itemColor = ItemColor::None;
    int value = 0;

    static void Describe(Schema<ItemOfRoomInfo>& schema);
};

struct RoomOfTower {
    std::string roomName;
    int roomId = 0;
    /// What the heroes must exceed; in their own room, the damage they start with.
    int totalDameOfRoom = 0;
    RoomType typeOfRoom = RoomType::CHARACTER;
    bool disableShowHint = false;
    /// The room's place in a winning order.
    int hintValue = 0;
    CharacterType characterType = CharacterType::PLAYER;
    std::vector<CharacterOfRoomInfo> listCharacterOfRoom;
    ItemOfRoomInfo itemOfRoom;

    bool IsEnemyRoom() const {
        return typeOfRoom == RoomType::CHARACTER && characterType != CharacterType::PLAYER;
    }
    bool IsStartRoom() const;

    static void Describe(Schema<RoomOfTower>& schema);
};

struct TowerInfo {
    std::string towerName;
    /// Towers whose ids differ by one are neighbours.
    int towerId = 0;
    /// Bottom to top.
    std::vector<RoomOfTower> listRoomOfTower;

    static void Describe(Schema<TowerInfo>& schema);
};

struct ArenaLevelInfo {
    std::string levelName;
    int level = 0;
    /// Left to right.
    std::vector<TowerInfo> listTower;

    static void Describe(Schema<ArenaLevelInfo>& schema);
};

struct ArenaLevelData {
    std::vector<ArenaLevelInfo> listArenaLevelInfo;

    static void Describe(Schema<ArenaLevelData>& schema);
};

inline constexpr int kMostTowers = 6;

/// Damage stops at the ends of an int rather than wrapping round.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

/// What is wrong with a level, or nothing: one start room, enemy rooms that hold their kind, totals that are
/// the sum of what their actors show, and one to six towers.
std::string FindLevelFault(const ArenaLevelInfo& level);

/// Reads and checks the levels; a level that breaks the rules stops the load with its name.
const ArenaLevelData& LoadArenaLevels(const std::string& path);

}  // namespace ember
