/*
 * Builds arena levels in memory and checks what FindLevelFault says about each, then loads a
 * broken level file and expects a Fault that names the room. The helpers put rooms into towers, so
 * a case spells out only the part that breaks a rule. An empty message stands for a sound level.
 */
#include <gmock/gmock.h>

#include "engine/core/fault.h"
#include "modes/arena/arena_data.h"
#include "modes/arena/arena_test.h"
#include "support/folders.h"

namespace ember {
namespace {

RoomOfTower Start() {
    RoomOfTower room;
    room.totalDameOfRoom = 5;
    room.listCharacterOfRoom = {{.characterType = CharacterType::PLAYER}};
    return room;
}

// The total is given apart from the damages so that the two can disagree: {3, 4} with 7 is sound,
// with 8 it is a fault.
RoomOfTower Enemies(CharacterType kind, std::vector<int> damages, int total) {
    RoomOfTower room;
    room.roomName = "enemies";
    room.characterType = kind;
    room.totalDameOfRoom = total;
    for (const int damage : damages)
        room.listCharacterOfRoom.push_back({.characterType = kind, .damage = damage});
    return room;
}

// Towers are numbered from 1 in the order given, and the rooms are moved out of the by-value
// argument.
ArenaLevelInfo LevelOf(std::vector<std::vector<RoomOfTower>> towers) {
    ArenaLevelInfo level;
    int id = 1;
    for (auto& rooms : towers)
        level.listTower.push_back({.towerId = id++, .listRoomOfTower = std::move(rooms)});
    return level;
}

TEST(ArenaLevelRules, ALevelThatBreaksARuleIsToldWhy) {
    const struct {
        const char* what;
        ArenaLevelInfo level;
        const char* fault;
    } cases[] = {
        {"sound", LevelOf({{Start(), Enemies(CharacterType::BOSS, {3, 4}, 7)}}), ""},
        {"no heroes", LevelOf({{Enemies(CharacterType::ENEMY, {3}, 3)}}), "0 rooms for the heroes"},
        {"two starts", LevelOf({{Start()}, {Start()}}), "2 rooms for the heroes"},
        {"no towers", LevelOf({}), "0 towers"},
        {"seven towers", LevelOf({{Start()}, {}, {}, {}, {}, {}, {}}), "7 towers"},
        {"a wrong total", LevelOf({{Start(), Enemies(CharacterType::ENEMY, {3, 4}, 8)}}), "another total"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string fault = FindLevelFault(test.level);
        // Every string contains the empty one, so a substring check would pass a sound level with
        // any fault; it has to be compared for equality.
        if (std::string_view(test.fault).empty()) EXPECT_EQ(fault, "");
        else EXPECT_THAT(fault, testing::HasSubstr(test.fault));
    }
    ArenaLevelInfo mixed = LevelOf({{Start(), Enemies(CharacterType::ENEMY, {3}, 3)}});
    // Only the room's kind changes; its actor stays an ENEMY and the total of 3 still agrees, so
    // no other rule is broken along with this one.
    mixed.listTower[0].listRoomOfTower[1].characterType = CharacterType::BOSS;
    EXPECT_THAT(FindLevelFault(mixed), testing::HasSubstr("no actor of its kind"));
}

class ArenaLevelFile : public ArenaTest {
protected:
    ArenaLevelFile() : ArenaTest({.extraAssets = InSources("tests/modes/arena/assets")}) {}
};

TEST_F(ArenaLevelFile, ABrokenLevelIsRefusedByName) {
    Open(0);
    try {
        LoadArenaLevels("arena/broken.yaml");
        // Reached only if nothing was thrown, so a level that loads quietly cannot pass the test.
        FAIL() << "the level was taken";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("'Lying room'"));
    }
}

}  // namespace
}  // namespace ember
