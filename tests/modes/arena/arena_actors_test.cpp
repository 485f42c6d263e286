/*
 * Opens small arena levels and checks how their actors and items look before and after the heroes
 * are dropped on a room. A test takes its reference to the actor or item while the room is still
 * untouched, then drags the heroes there and compares the same object again. Where the look of a
 * boss matters, GameConfig::ArenaBossSkinSelectedID is set before Open, because the level is built
 * with it.
 */
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "modes/arena/arena_test.h"
#include "modes/arena/arena_towers.h"
#include "support/folders.h"

namespace ember {
namespace {

/// The small levels, whose rooms each hold one kind of actor or item.
class ArenaActors : public ArenaTest {
protected:
    static constexpr int kBoom = 3, kXDamage = 4, kNerf = 10, kTwoBosses = 13, kStack = 16;

    ArenaActors() : ArenaTest({.extraAssets = InSources("tests/modes/arena/assets")}) {}

    // The room must still hold an actor, since front() has nothing to return from an empty list.
    static Ref<ArenaEnemyBase> FirstActorIn(const std::string& room) {
        return Named<RoomOfTowerController>(room)->Actors().front();
    }
    // Facing is the sign of the horizontal scale: a body mirrored to a negative x looks left.
    static bool FacesRight(const Ref<Node>& body) { return body->LocalScale().x > 0; }

    /// The explosions that the pool shows now.
    static std::vector<Ref<Node>> Explosions() {
        std::vector<Ref<Node>> shown;
        // The pool's copies are children of its node, so a copy counts as shown only while it is
        // active and carries the explosion's name.
        for (const Ref<Node>& copy : PoolingManager::Instance()->node->Children()) {
            if (copy->IsActive() && copy->name == NameOf(NameItemPool::ExplosionBoom)) shown.push_back(copy);
        }
        return shown;
    }
};

TEST_F(ArenaActors, ADeadBoomEnemyExplodesInFrontOfItselfAndLosesNoHead) {
    Open(kBoom);
    const auto boom = FirstActorIn("room1_1");
    const Vec2 at = boom->node->Position();
    ASSERT_FALSE(FacesRight(boom->childObject));
    // DragTo would return only after the fight had played out; a bare drag lets the next wait
    // catch the explosion while it shows.
    player.Drag(Level()->roomCurrentCharacter->node->name, "room1_1");
    ASSERT_TRUE(driver.WaitUntil([] { return !Explosions().empty(); }));
    // The enemy faces left, so in front of it means a smaller x: from (4, 2) the explosion would
    // stand at (3.25, 2.75).
    EXPECT_THAT(Explosions().front()->Position(), IsAt(at.x - 0.75f, at.y + 0.75f, 0.01f));
    EXPECT_FALSE(boom->headFakeObj);
    ASSERT_TRUE(driver.WaitUntil([&] { return !boom->node->IsActive(); }));
}

TEST_F(ArenaActors, ABossLosesItsHeadUnlessItWearsTheFirstLook) {
    for (const int look : {0, 2}) {
        SCOPED_TRACE(look);
        GameConfig::ArenaBossSkinSelectedID = look;
        Open(kTwoBosses);
        const auto boss = FirstActorIn("room1_1");
        DragTo("room1_1");
        EXPECT_EQ(boss->headFakeObj->IsActive(), look != 0);
        if (look != 0) {
            // The look is a direct index into the sprites, so look 2 expects the third entry,
            // while look 0 has no head to compare.
            EXPECT_EQ(boss->headFakeSpriteRender->image.Name(),
                      boss->listHeadFakeSprite[static_cast<size_t>(look)]);
        }
    }
}

TEST_F(ArenaActors, TheBossNerfShowsTheHeadOfTheLookTheLevelWasBuiltWith) {
    GameConfig::ArenaBossSkinSelectedID = 3;
    Open(kNerf);
    const auto item = Named<RoomOfTowerController>("room1_1")->itemSpawn->Get<DamageItemController>();
    // Read back after Open, so the expected head follows the value in force once the level stands,
    // even if that is no longer 3.
    const int look = GameConfig::ArenaBossSkinSelectedID;
    EXPECT_EQ(item->itemSpriteRender->image.Name(), item->listHeadBoss.at(static_cast<size_t>(look)));
    EXPECT_EQ(item->titleText->text, "BOSS");
    EXPECT_EQ(item->displayValueText->text, "-5");
}

TEST_F(ArenaActors, HeroesStandBackToBackByTheCentreAndFaceTheEnemiesOnTheRight) {
    // Listed before the enemy of their room, the heroes take the centre.
    Open(kStack);
    EXPECT_TRUE(FacesRight(Level()->playerRedControl->childObject));
    EXPECT_FALSE(FacesRight(Level()->playerBlueControl->childObject));
    EXPECT_FALSE(FacesRight(FirstActorIn("room2_0")->childObject));
    DragTo("room2_0");
    EXPECT_TRUE(FacesRight(Level()->playerRedControl->childObject));
    EXPECT_TRUE(FacesRight(Level()->playerBlueControl->childObject));
}

TEST_F(ArenaActors, AUsedDamageItemDisappears) {
    Open(kXDamage);
    const Ref<Node> potion = Named<RoomOfTowerController>("room1_1")->itemSpawn;
    ASSERT_TRUE(potion->IsActive());
    DragTo("room1_1");
    EXPECT_FALSE(potion->IsActive());
}

}  // namespace
}  // namespace ember
