/*
 * Checks what the level camera shows during the intro, in play and in zoom mode, and also slow
 * motion and the camera shake. Scripts load real levels, after which the tests call the managers
 * directly, post events or feed in a finger, and let time run. `isZoom` belongs to the class and
 * not to one controller: it is set during the intro and in zoom mode, and must not carry over into
 * the next level.
 */
#include "levels/camera/camera_controller.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/kits/camera_shake.h"
#include "engine/kits/follow_camera.h"
#include "frame/events.h"
#include "frame/flow/scene_mgr.h"
#include "frame/profile/game_config.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_flow_test.h"

namespace ember {
namespace {

class CameraControllerTest : public LevelFlowTest {
protected:
    Vec2 CameraAt() { return Camera::Main()->node->Position(); }
    Vec2 HeroAt(bool isRed) { return HeroObject(isRed)->Position(); }
};

TEST_F(CameraControllerTest, TheFirstLevelHasNoIntroAndStartsOnTheSteeredHero) {
    Play("level 1 \n wait 0.05");
    // The camera aims one unit above the hero's position.
    EXPECT_THAT(CameraAt(), IsNear(HeroAt(true) + Vec2{0, 1}, 0.2f));
    EXPECT_FALSE(*CameraController::isZoom);
}

// Level 3 steers the fire hero and has no intro point: the camera starts on the ice hero, 24 units away,
// rests there 2.4 s, and glides back.
TEST_F(CameraControllerTest, TheIntroShowsTheOtherHeroThenComesBack) {
    Play("level 1");
    GameConfig::CurrentLevel = 3;
    SceneMgr::Instance()->LoadSceneLevel(3);
    Play("until scene Level_3");
    const double arrival = Time::RealNow();
    EXPECT_TRUE(*CameraController::isZoom);
    EXPECT_FALSE(Named("zoom")->IsActive());
    EXPECT_THAT(CameraAt().x, testing::FloatNear(HeroAt(false).x, 0.5f));
    // The flag falls when the rest on the other hero ends, not when the camera is back. The glide
    // still has to run, hence the further wait before the zoom stick and the camera are checked.
    ASSERT_TRUE(driver.WaitUntil([] { return !*CameraController::isZoom; }));
    EXPECT_NEAR(Time::RealNow() - arrival, 2.4, 0.05);
    Play("wait 1.5");
    EXPECT_TRUE(Named("zoom")->IsActive());
    // Within the camera's window, which lets the hero stray a little.
    EXPECT_THAT(CameraAt().x, testing::FloatNear(HeroAt(true).x, 1.25f));
}

TEST_F(CameraControllerTest, ALevelLeftInZoomModeDoesNotRefuseTheNextOnesSwaps) {
    Play("level 1 \n wait 0.5");
    CameraController::Instance()->ButtonZoomSetCameraSize(true);
    // Refused in zoom mode, so the fire hero stays the steered one. The same call after the reload
    // must go through.
    GameManager::Instance()->Swap();
    EXPECT_TRUE(GameManager::Instance()->fire);

    SceneMgr::Instance()->LoadSceneLevel(1);
    Play("wait 1 \n expect scene Level_1");
    GameManager::Instance()->Swap();
    EXPECT_FALSE(GameManager::Instance()->fire);
}

TEST_F(CameraControllerTest, TheZoomStickPansWithinTheBoundariesAndLetsGoOnRelease) {
    Play("level 1 \n wait 0.5");
    const Ref<Node> stick = World::FindNamed("zoom");
    // The input takes screen positions, so the centre of the stick goes from its own space to the
    // world and from there to the screen.
    const Vec2 middle = Camera::MainView().ToScreen(stick->ToWorld().Point(stick->Area().Center()));
    constexpr int kFinger = 7;
    Input::PointerDown(kFinger, middle);
    // Holding the finger still is enough to turn zoom mode on; the drag comes after.
    driver.Step(2);
    EXPECT_TRUE(*CameraController::isZoom);
    Input::PointerMove(kFinger, middle + Vec2{30, 0});
    driver.Step();
    Input::PointerMove(kFinger, middle + Vec2{300, 0});
    // Long enough for the followed object to run into its limit while the finger is held far to
    // the right.
    Play("wait 8");
    // The boundaries reach to x 30, less the margin of 4.
    EXPECT_THAT(CameraController::Instance()->FollowObject()->Position().x, testing::FloatNear(26, 0.01f));
    EXPECT_GT(CameraAt().x, 10);
    Input::PointerUp(kFinger, middle + Vec2{300, 0});
    Play("wait 0.1");
    EXPECT_FALSE(*CameraController::isZoom);
}

TEST_F(CameraControllerTest, SlowMotionClimbsBackInASecondUnlessPaused) {
    Play("level 1 \n wait 0.5");
    TimeManager::Instance()->DoSlomotion(0.05f);
    // The physics step shrinks with the time scale, 0.02 × 0.05 = 0.001, so that motion stays
    // smooth while time is slow.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.001f);
    Play("wait 0.95");
    EXPECT_NEAR(Time::Scale(), 1, 1e-5);

    PostEvent(nullptr, EventID::PauseGame);
    // Between the two events the climb back to normal speed must leave the scale at 0, or a paused
    // game would start to move. After the second event it climbs from 0 to 1 in about a second.
    Time::SetScale(0);
    Play("wait 1");
    EXPECT_EQ(Time::Scale(), 0);
    PostEvent(nullptr, EventID::ContinueGame);
    Play("wait 1.1");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CameraControllerTest, ASecondShakeReplacesTheFirst) {
    Play("level 1 \n wait 0.5");
    const Ref<CameraShake> shake = Camera::Main()->node->Get<CameraShake>();
    CameraShakeLPS::Instance()->Shakedown(0.25f, 0.1f);
    Play("wait 0.05");
    CameraShakeLPS::Instance()->Shakedown(0.25f, 0.1f);
    // The second call starts from a clean offset at once, instead of adding to what the first had
    // left.
    EXPECT_LE(shake->Offset().Length(), 0.001f);
    Play("wait 0.1");
    EXPECT_GT(shake->Offset().Length(), 0.001f);
    Play("wait 0.2");
    // Exactly zero 0.3 s after the second call, so neither shake leaves the camera displaced.
    EXPECT_EQ(shake->Offset(), Vec2{});
}

}  // namespace
}  // namespace ember
