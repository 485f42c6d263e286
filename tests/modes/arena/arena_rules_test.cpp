/*
 * Plays small levels room by room and checks the heroes' damage, the loss flag and what becomes of
 * rooms, bosses, chests and weapons. Most tests go through Visit, which opens a level and drags
 * the heroes along a list of rooms, and then read the level controller. The order of the rooms
 * matters, because each one works on the damage left by those before it.
 */
#include "modes/arena/arena_items.h"
#include "modes/arena/arena_test.h"
#include "support/folders.h"

namespace ember {
namespace {

/// The arena with small levels of its own, each of which tries one rule.
class ArenaRules : public ArenaTest {
protected:
    ArenaRules() : ArenaTest({.extraAssets = InSources("tests/modes/arena/assets")}) {}

    // Each drag starts from the room the heroes stand in by then, and DragTo waits for that room
    // to play out before the next drag begins.
    void Visit(int level, const std::vector<std::string>& rooms) {
        Open(level);
        for (const std::string& room : rooms) DragTo(room);
    }

    static Ref<ArenaEnemyBase> ActorIn(const std::string& room) {
        return Named<RoomOfTowerController>(room)->Actors().front();
    }
};

struct Case {
    const char* what;
    int level;
    std::vector<std::string> rooms;
    // The heroes' damage after the last room of the list.
    int damage;
    // False says only that the level is not lost; it may be won or still open.
    bool isLost;
};

TEST_F(ArenaRules, EachRoomChangesTheDamageAsItShould) {
    // Percentages round the loss down: half of 15 takes 7 and leaves 8, 30% of 8 is 2.4 and takes
    // 2, and 30% of 3 is 0.9 and takes nothing. A loss may carry the damage below 0, as the -5
    // shows, while a gain stops at the largest int.
    const std::vector<Case> cases{
        {"a tie loses", 0, {"room1_1"}, 10, true},
        {"a stronger room loses", 1, {"room1_1"}, 10, true},
        {"a weaker room is absorbed", 2, {"room1_1"}, 19, false},
        {"a BOOM room takes its total away", 3, {"room1_1"}, 1, false},
        {"times 0 and times 1 change nothing", 4, {"room1_1", "room1_2"}, 7, false},
        {"times 3", 4, {"room1_1", "room1_2", "room1_3"}, 21, false},
        {"half of 15 leaves 8, then 30% of 8 leaves 6", 5, {"room1_1", "room1_2"}, 6, false},
        {"30% of 3 takes nothing", 6, {"room1_1"}, 3, false},
        {"down to 0 loses", 7, {"room1_1"}, 0, true},
        {"below 0 loses", 8, {"room1_1"}, -5, true},
        {"spikes cost their value", 9, {"room2_0"}, 1, false},
        {"a lever switches the spikes of its colour off",
         9,
         {"room1_1", "room2_0", "room3_0", "room3_1"},
         3,
         false},
        {"a room two towers away cannot be reached", 14, {"room3_0"}, 100, false},
        {"damage stops at the largest int", 15, {"room1_1"}, std::numeric_limits<int>::max(), false},
        {"and a room still adds to it without wrapping",
         15,
         {"room1_1", "room1_2"},
         std::numeric_limits<int>::max(),
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Visit(test.level, test.rooms);
        EXPECT_EQ(Level()->dameOfPlayer, test.damage);
        EXPECT_EQ(Level()->isLose, test.isLost);
    }
}

TEST_F(ArenaRules, ATieKillsBothSidesAndAStrongerRoomCheers) {
    // Both levels are lost, but only the tie of level 0 also kills the enemy; in level 1 it
    // outlives the heroes.
    Visit(0, {"room1_1"});
    EXPECT_EQ(ActorIn("room1_1")->animationControl->currentAnimationState, "die");
    Visit(1, {"room1_1"});
    EXPECT_NE(ActorIn("room1_1")->animationControl->currentAnimationState, "die");
    EXPECT_EQ(Level()->playerRedControl->animationControl->currentAnimationState, "lose");
}

TEST_F(ArenaRules, ABossNerfLowersEveryBossRoomOnce) {
    Visit(10, {"room1_1"});
    const auto room = Named<RoomOfTowerController>("room2_0");
    EXPECT_EQ(room->totalDameOfRoom, 15);
    // A boss's own damage is kept apart from the total of its room, so both have to come down
    // together.
    for (const auto& boss : room->listBoss) EXPECT_EQ(boss->dame, 5);
    EXPECT_EQ(Named<RoomOfTowerController>("room3_0")->totalDameOfRoom, 25);
}

TEST_F(ArenaRules, AChestAddsItsCoinsToTheLevelAndStaysOpen) {
    Visit(11, {"room1_1"});
    EXPECT_EQ(Level()->coinEarnOfLevel, 300);
    EXPECT_EQ(Level()->dameOfPlayer, 10);
    EXPECT_EQ(
        Named<RoomOfTowerController>("room1_1")->itemSpawn->Get<ChestItemController>()->currentChestAnimState,
        "open");
}

TEST_F(ArenaRules, AWonRoomThatIsLeftMovesToTheTopOfTheHeroesTower) {
    Visit(12, {"room1_1", "room2_0"});
    const auto heroesTower = Level()->towerOfPlayerController;
    EXPECT_EQ(heroesTower->listRoomOfTower.size(), 2u);
    // A won room stays in its tower while the heroes stand in it, so their tower grows from two
    // rooms to three only after this drag.
    DragTo("room3_0");
    driver.Wait(1);
    EXPECT_EQ(heroesTower->listRoomOfTower.size(), 3u);
    EXPECT_TRUE(Level()->listTowerController[1]->listRoomOfTower.empty());
    // The start room stays within reach from two towers away.
    DragTo("room1_0");
    EXPECT_EQ(Level()->roomCurrentCharacter->node->name, "room1_0");
}

TEST_F(ArenaRules, TheWeaponOfferedIsTheOneThatDropped) {
    int drops = 0;
    // Whether a weapon drops is left to chance, so several seeds are tried and those without a
    // drop are passed over.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Open(13);
        // Seeded after Open, so that numbers drawn while the level loads do not shift the ones the
        // fights get.
        Random() = RandomStream(seed);
        std::string dropped;
        for (const auto* room : {"room1_1", "room2_0"}) {
            DragTo(room);
            const auto weapons = Named(room)->GetAllBelow<WeaponItemController>();
            if (!weapons.empty()) dropped = weapons.front()->displaySpriteRender->image.Name();
        }
        if (dropped.empty()) continue;
        ++drops;
        AwaitResult();
        EXPECT_EQ(ArenaResultPanel::Instance()->weaponRewardDisplaySpriteRender->image.Name(), dropped);
    }
    // Without this the test would pass even if no seed had dropped a weapon and nothing had been
    // compared.
    EXPECT_GT(drops, 0);
}

}  // namespace
}  // namespace ember
