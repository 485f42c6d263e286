/*
 * Checks the geometry of the arena: how rooms stack, how the ground under them grows and shrinks,
 * when hint numbers appear and whether the camera keeps everything in view. The first tests use
 * one small level and compare exact heights, some of them in the middle of a movement. The framing
 * tests play real levels on several screen shapes and call ExpectFramed after each change, since
 * every room won can alter the height of the towers.
 */
#include "modes/arena/arena_towers.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "modes/arena/arena_test.h"
#include "support/folders.h"
#include "support/screen_shapes.h"

namespace ember {
namespace {

/// A tower of three rooms with the heroes in the middle one, beside a tower of three enemies.
class ArenaTowers : public ArenaTest {
protected:
    static constexpr int kStack = 16;

    ArenaTowers() : ArenaTest({.extraAssets = InSources("tests/modes/arena/assets")}) {}

    static Ref<RoomOfTowerController> Room(const std::string& name) {
        return Named<RoomOfTowerController>(name);
    }
    // The height is local to the tower, so it does not depend on where the tower stands in the
    // row.
    static float HeightOf(const std::string& room) { return Named(room)->LocalPosition().y; }
    // The index counts from 0 while room names count towers from 1, so GroundOf(0) belongs to the
    // tower of room1_0.
    static float GroundOf(int tower) {
        return Level()->listTowerController.at(static_cast<size_t>(tower))->towerSpriteRender->node->Size().y;
    }
    // A hidden number counts as scale 0, so any value above 0 means that it shows, even while it
    // is still growing.
    static float HintScale(const std::string& room) {
        const Ref<Node> hint = Room(room)->hintParentObject;
        return hint->IsActiveInScene() ? hint->LocalScale().x : 0;
    }
};

TEST_F(ArenaTowers, RoomsStackTwoAndAHalfApartOnAGroundThatFitsThem) {
    Open(kStack);
    for (int tower = 1; tower <= 2; ++tower) {
        // Room n stands at 2 + 2.5 * n, and the ground measures 2 + 2.5 for each room, which makes
        // 9.5 for three.
        EXPECT_FLOAT_EQ(HeightOf(RoomName(tower, 0)), 2);
        EXPECT_FLOAT_EQ(HeightOf(RoomName(tower, 1)), 4.5f);
        EXPECT_FLOAT_EQ(HeightOf(RoomName(tower, 2)), 7);
        EXPECT_FLOAT_EQ(GroundOf(tower - 1), 9.5f);
    }
    EXPECT_FLOAT_EQ(Level()->listTowerController[0]->towerSpriteRender->node->Size().x, 3.6f);
    // Three rooms and a gap of 0.75 between them, 3 + 1.5 + 2, twice over the feet, and 1.2 of ground under
    // them.
    const Ref<Camera> camera = Camera::Main();
    EXPECT_FLOAT_EQ(camera->size, 7.1f);
    EXPECT_FLOAT_EQ(camera->node->Position().y, 0.9f);
}

TEST_F(ArenaTowers, OnlyTheHeroesRoomAndThoseAboveItAreDrawnOnTheirSide) {
    Open(kStack);
    const auto heroes = Level()->towerOfPlayerController;
    ASSERT_EQ(heroes, Level()->listTowerController[0]);
    EXPECT_EQ(heroes->towerSpriteRender->image.Name(), heroes->towerBgSprite1);
    const auto other = Level()->listTowerController[1];
    EXPECT_EQ(other->towerSpriteRender->image.Name(), other->towerBgSprite2);
    // In the heroes' own tower the room below them still counts as the enemy's side.
    const std::vector<std::pair<std::string, bool>> sides{
        {"room1_0", false}, {"room1_1", true}, {"room1_2", true}, {"room2_0", false}, {"room2_2", false}};
    for (const auto& [name, onHeroesSide] : sides) {
        SCOPED_TRACE(name);
        const auto room = Room(name);
        EXPECT_EQ(room->roomOfTowerPlayer, onHeroesSide);
        EXPECT_EQ(room->bgSpriteRender->image.Name(),
                  onHeroesSide ? room->bgRoomPlayerSprite : room->bgRoomEnemySprite);
    }
    // One fewer than the six rooms that stand in the level.
    EXPECT_EQ(Level()->totalRoomOfLevel, 5);
}

TEST_F(ArenaTowers, HeroesListedFirstStandByTheCentreAndTheRoomTakesTheLastDirection) {
    Open(kStack);
    const auto room = Room("room1_1");
    EXPECT_EQ(room->roomSpawnDirection, SpawnDirection::Right);
    // The two heroes stand on either side of the centre point, so it is the middle between them
    // that has to match it, not either position.
    const float middle = (Level()->playerBlueControl->node->LocalPosition().x +
                          Level()->playerRedControl->node->LocalPosition().x) /
                         2;
    EXPECT_NEAR(middle, room->posSpawnCharCenter->LocalPosition().x, 0.01f);
}

TEST_F(ArenaTowers, HintNumbersComeOneFifthOfASecondApartAndNotOnClearedRooms) {
    Open(kStack);
    Play("tap hint \n wait 0.3");
    // After 0.3 seconds only the first number is out, and after 0.5 the second has joined it. The
    // sizes are left open until the last wait, when the third has grown to its full 0.75.
    EXPECT_GT(HintScale("room2_0"), 0);
    EXPECT_EQ(HintScale("room2_1"), 0);
    Play("wait 0.2");
    EXPECT_GT(HintScale("room2_1"), 0);
    EXPECT_EQ(HintScale("room1_2"), 0);
    Play("wait 1");
    EXPECT_FLOAT_EQ(HintScale("room2_2"), 0.75f);
    EXPECT_EQ(HintScale("room1_1"), 0);
}

TEST_F(ArenaTowers, AWonBottomRoomLeftBehindLetsTheRoomsAboveDownAndTheGroundFollows) {
    Open(kStack);
    DragTo("room2_0");
    const auto left = Room("room2_0");
    // A bare drag, because DragTo would return after the rooms had come to rest and the ground
    // could not be measured on its way.
    player.Drag(Level()->roomCurrentCharacter->node->name, "room2_1");
    driver.Wait(0.1);
    // Down from 9.5 at ten units a second, toward 7.
    EXPECT_NEAR(GroundOf(1), 8.5f, 0.2f);
    // The heroes' ground rises at the same speed, from 9.5 by 1 in a tenth of a second, toward 12
    // for four rooms.
    EXPECT_NEAR(GroundOf(0), 10.5f, 0.2f);
    ASSERT_TRUE(driver.WaitUntil([] { return DragObject::Instance()->isCanCheck || IsOver(); }));
    driver.Wait(1);
    // The won room itself is destroyed, which empties the reference; the heroes' tower gets a room
    // of its own, room1_3, in its place.
    EXPECT_FALSE(left);
    EXPECT_EQ(Level()->listTowerController[1]->listRoomOfTower.size(), 2u);
    // The rooms left keep their names and only move down one place, so room2_1 now stands at the
    // bottom height of 2.
    EXPECT_FLOAT_EQ(HeightOf("room2_1"), 2);
    EXPECT_FLOAT_EQ(HeightOf("room2_2"), 4.5f);
    EXPECT_FLOAT_EQ(GroundOf(1), 7);

    const auto added = Level()->towerOfPlayerController->listRoomOfTower.back();
    EXPECT_EQ(added->node->name, "room1_3");
    // The fourth place of the stack: 2 + 3 * 2.5 = 9.5.
    EXPECT_FLOAT_EQ(added->node->LocalPosition().y, 9.5f);
    EXPECT_FLOAT_EQ(added->node->LocalScale().x, 1);
    EXPECT_TRUE(added->roomClear && added->roomCanDrag && added->roomOfTowerPlayer);
    EXPECT_FLOAT_EQ(GroundOf(0), 12);
}

TEST_F(ArenaTowers, TheFrameSteppedBuildAndRemovalGrowAndShrinkTheBackground) {
    Open(kStack);
    const auto room = Room("room2_2");
    const Ref<Node> background = room->bgSpriteRender->node;
    // Set to something other than Center, so that the check after the build proves that the build
    // resets it.
    room->roomSpawnDirection = SpawnDirection::Right;
    room->Start(room->WaitAnimateBuild());
    // The coroutine runs up to its first wait inside Start, so the collider is off before a frame
    // has passed and no drop can land on a half-built room.
    EXPECT_FALSE(room->myCollider->IsEnabled());
    driver.Wait(0.1);
    // The background grows to 2 in about a fifth of a second, so halfway through it measures about
    // 1.
    EXPECT_NEAR(background->Size().y, 1, 0.2f);
    driver.Wait(0.2);
    EXPECT_FLOAT_EQ(background->Size().y, 2);
    EXPECT_TRUE(room->myCollider->IsEnabled());
    EXPECT_EQ(room->roomSpawnDirection, SpawnDirection::Center);

    room->Start(room->WaitAnimateDestroy());
    EXPECT_FALSE(room->myCollider->IsEnabled());
    driver.Wait(0.1);
    EXPECT_NEAR(background->Size().y, 1, 0.2f);
    driver.Wait(0.2);
    // The removal ends by destroying the room, and the reference turns empty.
    EXPECT_FALSE(room);
}

/// Where a node's rectangle lies in the world.
Rect InWorld(const Node& node) { return node.ToWorld().Bounds(node.Area()); }

/// Every tower stands whole on the screen, on a strip of sand, and no room lies under the buttons at the top.
void ExpectFramed() {
    const Rect screen = Camera::MainView().area;
    const Rect sand = InWorld(*Named("sand"));
    for (const Ref<TowerController>& tower : ArenaLevelController::Instance()->listTowerController) {
        const Rect ground = InWorld(*tower->towerSpriteRender->node);
        // The part shared with the screen equals the ground itself only if no edge sticks out.
        EXPECT_EQ(ground.Intersection(screen), ground) << tower->node->name << " runs off the screen";
        EXPECT_GT(ground.min.y - screen.min.y, 1) << "no ground shows under " << tower->node->name;
        // The sand has to reach from the lower edge of the screen to at least the foot of each
        // tower, or a gap would show between them.
        EXPECT_LE(sand.min.y, screen.min.y);
        EXPECT_GE(sand.max.y, ground.min.y);
    }
    EXPECT_LE(sand.min.x, screen.min.x);
    EXPECT_GE(sand.max.x, screen.max.x);
    const Ref<Node> hud = Named("hud");
    for (const Ref<RoomOfTowerController>& room :
         ArenaLevelController::Instance()->listRoomOfTowerController) {
        // The level's list can hold empty references to rooms that were destroyed when the heroes
        // moved on.
        if (!room) continue;
        for (const char* button : {"back", "replayLevel", "hint", "coins"})
            EXPECT_FALSE(InWorld(*room->node).Overlaps(InWorld(*hud->Find(button))))
                << room->node->name << " lies under " << button;
    }
}

/// The real levels on a screen of that shape.
class ArenaFraming : public ArenaTest, public testing::WithParamInterface<Vec2> {
protected:
    // The shape is handed to the driver at construction, so the level is framed for it from the
    // start.
    ArenaFraming() : ArenaTest({.screenSize = GetParam()}) {}
};

TEST_P(ArenaFraming, TheTowersStandWholeOnTheSandAndClearOfTheButtonsAsTheHeroesClimb) {
    // The lesson, the tallest towers, and the widest row with the tallest of all.
    for (const int index : {0, 10, 29}) {
        SCOPED_TRACE(index);
        Open(index);
        ExpectFramed();
        // The hint numbers give the order that wins, and the framing is checked again after each
        // room because towers shrink and grow as rooms change hands.
        for (const std::string& room : HintOrder(index)) {
            DragTo(room);
            ExpectFramed();
        }
        // A win shows that the heroes really went through the level, so the checks above saw the
        // towers at every height.
        ASSERT_TRUE(Level()->isWin);
    }
}

using ArenaReframing = ArenaTest;

TEST_F(ArenaReframing, AScreenThatChangesShapeFramesTheLevelAfresh) {
    Open(29);
    // A window stood on end is narrower than any phone held landscape.
    for (const Vec2 shape : {Vec2{720, 1280}, Vec2{2400, 1080}, Vec2{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        // The level stays open while the screen changes, so the framing has to follow the new
        // shape without a rebuild.
        Graphics::SetScreenSize(shape);
        driver.Wait(0.1);
        ExpectFramed();
    }
}

// Runs the framing test once for each of the shared screen shapes, with ShapeName giving each run
// a readable name.
INSTANTIATE_TEST_SUITE_P(Shapes, ArenaFraming, ScreenShapes(), ShapeName);

}  // namespace
}  // namespace ember
