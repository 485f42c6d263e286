/*
 * Tries the exit doors, their skin, the heroes' keys and the ground detector on the shared stage.
 * Keys are mostly given by setting the controllers' flags, and heroes are put down at a door or
 * away from it. After a wait, the tests read the door's own flag, the shared openFire, the width
 * of the leaf and the order of the sounds. One plain test checks the numbers for which
 * IsRescueBuildIndex holds.
 */
#include "mechanisms/doors/doors.h"
#include "engine/graphics/sprite.h"
#include "levels/pickups/prop_stage.h"
#include "mechanisms/doors/door_skin.h"
#include "mechanisms/doors/exit_door.h"
#include "mechanisms/doors/keys.h"

namespace ember {
namespace {

using testing::ElementsAre;

struct ExitDoorTest : PropStage {
    // Members are initialised in the order of their declaration, so the door must stay ahead of
    // the component fetched from it. The hero exists by then, as the base class builds him.
    Ref<Node> door = Add("FireDoor", {0, 0});
    Ref<OpenDoor> red = door->Get<OpenDoor>();
    FireController& hero = *FireController::Instance();

    // The leaf opens by narrowing: 1 is shut, and close to 0 is open.
    float LeafWidth() const { return door->Find("leaf")->LocalScale().x; }
};

TEST_F(ExitDoorTest, OpensForItsHeroWithHisKeyAndClosesWhenHeLeaves) {
    hero.hasKey = true;
    Put(true, {0, 0});
    driver.Wait(0.5);
    EXPECT_TRUE(red->isOpen);
    EXPECT_TRUE(*OpenDoor::openFire);
    EXPECT_LT(LeafWidth(), 0.2f);

    // Set by hand, so that the false below shows the door clearing it when the hero leaves.
    hero.isDoor = true;
    Put(true, {3, 0});
    driver.Wait(0.5);
    EXPECT_FALSE(red->isOpen);
    EXPECT_FALSE(*OpenDoor::openFire);
    EXPECT_FALSE(hero.isDoor);
    EXPECT_FLOAT_EQ(LeafWidth(), 1);

    // He still has his key, so coming back opens the door again. The list of sounds fixes their
    // order and rules out repeats.
    Put(true, {0, 0});
    driver.Wait(0.5);
    EXPECT_THAT(Sounds(), ElementsAre("OpenDoor", "CloseDoor", "OpenDoor"));
}

TEST_F(ExitDoorTest, IgnoresAHeroWithoutHisKeyAndTheOtherHero) {
    Put(true, {0, 0});
    // The ice hero holds his own key here, and it must not open the fire door even while both
    // heroes stand at it.
    IceController::Instance()->hasKey = true;
    Put(false, {0.1f, 0});
    driver.Wait(0.5);
    Put(true, {3, 0});
    driver.Wait(0.5);
    EXPECT_FALSE(red->isOpen);
    EXPECT_THAT(Sounds(), ElementsAre());
}

TEST_F(ExitDoorTest, ClosesForGoodTwoAndAHalfSecondsAfterTheWin) {
    GameManager::Instance()->win = true;
    // The two waits come to 2.4 and 2.6 seconds, on either side of the two and a half; the 0.3
    // after them lets the leaf finish.
    driver.Wait(2.4);
    EXPECT_EQ(CountOf("CloseDoor"), 0);
    driver.Wait(0.2);
    EXPECT_EQ(CountOf("CloseDoor"), 1);
    driver.Wait(0.3);
    EXPECT_FLOAT_EQ(LeafWidth(), 1);
}

TEST(RescueBuildIndex, IsFourThenTheSixthOfEachTenAfterTheFirst) {
    for (const int index : {4, 16, 26, 36, 96}) EXPECT_TRUE(IsRescueBuildIndex(index)) << index;
    // 6 is the sixth of the first ten, which has 4 instead, and 14 shows that the 4 does not come
    // back in later tens.
    for (const int index : {3, 5, 6, 11, 14, 15, 17}) EXPECT_FALSE(IsRescueBuildIndex(index)) << index;
}

struct DoorSkinTest : PropStage {};

TEST_F(DoorSkinTest, WearsTheFrameOfTheLevelsTheme) {
    // The theme is set before the door is added and stepped, so the skin finds it when it picks
    // the frame.
    GameManager::Instance()->levelTheme = LevelTheme::Theme3;
    const Ref<Node> door = Add("IceDoor", {0, 0});
    driver.Step();
    EXPECT_EQ(door->Find("frame")->Get<Sprite>()->image.Name(), "props/door-frame-dunes");
}

struct GroundDetectorTest : PropStage {};

TEST_F(GroundDetectorTest, StaysSetWhileAnySlabOfGroundIsTouched) {
    // Centred at -0.25 and half a unit thick, the plank has its top at 0, level with the floor, so
    // the hero touches two slabs at once.
    const Ref<Node> plank = Build("plank: {layer: Ground, at: [0, -0.25], BoxCollider: {size: [2, 0.5]}}");
    const TargetBoxDetech& detector = *Hero(true).Get<TargetBoxDetech>();
    Put(true, {0, 0});
    driver.Wait(0.2);
    EXPECT_TRUE(detector.IsCollisionBox());
    // Losing one of the two contacts must not clear the detector while the floor is still touched.
    plank->SetActive(false);
    driver.Wait(0.1);
    EXPECT_TRUE(detector.IsCollisionBox());
    // Three units up he is still in the air a tenth of a second later, touching no ground.
    Put(true, {0, 3});
    driver.Wait(0.1);
    EXPECT_FALSE(detector.IsCollisionBox());
}

struct HeroKeyTest : PropStage {};

TEST_F(HeroKeyTest, GoesOnceItsHeroHasTakenIt) {
    const Ref<Node> fireKey = Add("FireKey", {0, 0.6f});
    const Ref<Node> iceKey = Add("IceKey", {3, 0.6f});
    // The wrong hero stands on the fire key, and it must stay.
    Put(false, {0, 0});
    driver.Wait(0.3);
    EXPECT_TRUE(fireKey->IsActive());

    // The flag is up before the fire hero reaches his key, which must still vanish and sound once.
    // The ice key, untouched at x 3, is not affected by it.
    FireController::Instance()->hasKey = true;
    Put(true, {0, 0});
    driver.Wait(0.5);
    EXPECT_FALSE(fireKey->IsActive());
    EXPECT_TRUE(iceKey->IsActive());
    EXPECT_EQ(CountOf("KeyTake"), 1);
}

}  // namespace
}  // namespace ember
