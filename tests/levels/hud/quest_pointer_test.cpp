/*
 * Moves a bare target node about the screen and reads back which of two signs shows: the pointer's
 * arrow or the red enemy's own mark. The fixture opens a level and hands the node to the window's
 * shared instance. PutTarget then sets a screen point and steps one frame, so the assertions see
 * the pointer's answer to the new place.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "levels/enemies/enemy_control.h"
#include "levels/hud/hud_test.h"

namespace ember {
namespace {

/// The pointer, shown for the red enemy, follows a stand-in that the test moves about.
class QuestPointer : public HudTest {
protected:
    QuestPointer() {
        OpenLevel();
        target = Build("target: {}");
        pointer = Window_QuestPointer::Instance();
        pointer->Show(target, true);
    }

    void PutTarget(Vec2 screen) {
        // The node goes half a unit below the asked point, since the pointer aims that far above
        // its target; the arrow is then expected at the point's own height.
        target->SetPosition(Camera::MainView().ToWorld(screen) - Vec2{0, 0.5f});
        driver.Step();
    }
    static bool ArrowShows() { return IsShown("questPointer/arrow/image"); }
    static Vec2 ArrowOnScreen() {
        return Camera::MainView().ToScreen(Named("questPointer/arrow")->Position());
    }
    static bool MarkShows() { return EnemyManager::Instance()->enemyRed->targetObj->IsActiveInScene(); }

    Ref<Node> target;
    Ref<Window_QuestPointer> pointer;
};

TEST_F(QuestPointer, OnTheScreenTheEnemysOwnMarkShowsInstead) {
    PutTarget({640, 360});
    EXPECT_FALSE(ArrowShows());
    EXPECT_TRUE(MarkShows());
}

TEST_F(QuestPointer, OffTheScreenTheArrowStandsAtTheEdgeAndPointsOut) {
    const Vec2 size = Graphics::ScreenSize();
    PutTarget({size.x + 400, 360});
    EXPECT_TRUE(ArrowShows());
    EXPECT_FALSE(MarkShows());
    // On a screen 1280 wide the target would be at x 1680 and the arrow at 1180, a hundred in from
    // the edge and level with the target.
    EXPECT_THAT(ArrowOnScreen(), IsNear(Vec2{size.x - 100, 360}, 0.5f));
    EXPECT_NEAR(Named("questPointer/arrow")->LocalRotation(), 0, 10);
}

TEST_F(QuestPointer, ItEasesAlongTheEdgeButJumpsAfterEachVisitOnTheScreen) {
    const float right = Graphics::ScreenSize().x + 400;
    PutTarget({right, 200});
    PutTarget({right, 500});
    // One frame after the target went from 200 to 500 the arrow must still be short of it; a jump
    // would land on 500.
    EXPECT_LT(ArrowOnScreen().y, 499);  // on its way

    PutTarget({640, 360});
    // The visit on the screen ends the easing, so a single frame now brings the arrow to within
    // half a pixel of 200.
    PutTarget({right, 200});
    EXPECT_THAT(ArrowOnScreen(), IsNear(Vec2{Graphics::ScreenSize().x - 100, 200}, 0.5f));
}

TEST_F(QuestPointer, HidingItTakesItAway) {
    pointer->Hide();
    // Off the screen the arrow would normally show, so its absence is due to Hide.
    PutTarget({-400, 360});
    EXPECT_FALSE(IsShown("questPointer"));
}

}  // namespace
}  // namespace ember
