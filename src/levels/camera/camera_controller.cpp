/*
 * Moves the level's camera through its intro, the player's zoom mode and plain following. OnCreate
 * notes the authored size and boundaries and makes the follow object; OnStart then runs
 * ScaleCamrea, which shows the pan target, returns to the steered hero and releases the heroes.
 * ButtonZoomSetCameraSize switches the mode for both the intro and the stick, and GoToTarget turns
 * that mode into a follow target and a size. In zoom mode OnFrame moves the follow object with the
 * stick, within the boundaries.
 */
#include "levels/camera/camera_controller.h"

#include "engine/graphics/camera.h"
#include "engine/kits/follow_camera.h"
#include "frame/profile/game_config.h"
#include "levels/camera/single_joystick.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "levels/heroes/hero_controller.h"
#include "levels/hud/game_play_canvas_controller.h"

namespace ember {
namespace {

constexpr float kPlainStartDelay = 0.1f;
/// World units of the pan that the intro rests for each second.
constexpr float kIntroPace = 10;
constexpr float kIntroReturn = 1.5f;
constexpr float kFollowSmoothness = 0.2f;
/// The size routine runs only while the camera is about its authored size.
constexpr float kSizeTolerance = 0.5f;

Ref<Node> SteeredHero() { return HeroObject(GameManager::Instance()->fire); }

void StartHeroes() {
    IceController::Instance()->StartPlayer();
    FireController::Instance()->StartPlayer();
}

/// Within [low, high], or halfway between them where they cross.
float Within(float value, float low, float high) {
    // std::clamp needs low <= high, which fails where the offsets take up more than the room there
    // is. Low 4 and high 2 give 3, the middle.
    return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

}  // namespace

void CameraController::Describe(Schema<CameraController>& schema) {
    schema.Field("amountOfChangeCameraSize", &CameraController::amountOfChangeCameraSize)
        .Field("moveCamZoom", &CameraController::moveCamZoom)
        .Field("offsetHorizontal", &CameraController::offsetHorizontal)
        .Field("offsetVertical", &CameraController::offsetVertical)
        .Field("duration", &CameraController::duration)
        .Field("speedMove", &CameraController::speedMove)
        .Link("poinRed", &CameraController::poinRed)
        .Link("poinBlue", &CameraController::poinBlue)
        .Link("triggerZooms", &CameraController::triggerZooms)
        .Link("singleJoystick", &CameraController::singleJoystick)
        .Operation("OnButtonCameraSizeClick", &CameraController::OnButtonCameraSizeClick)
        .Operation("SlowCameraScale", &CameraController::SlowCameraScale);
}

void CameraController::OnCreate() {
    // Class-wide, so a level left in zoom mode would otherwise refuse every swap of the next one.
    isZoom = false;
    if (!CheckInstance()) return;
    camera = node->Get<Camera>();
    followCamera = node->Get<FollowCamera>();
    if (camera) primitiveCameraSize = camera->size;
    if (followCamera) _numericBoundaries = followCamera->boundaries;
    go = World::Create("CAM FOLLOW OBJECT");
    if (const Ref<Node> ice = HeroObject(false)) go->SetPosition(ice->Position());
    if (!HasIntro() || !followCamera) return;
    TargetTransform = PanTarget();
    // The camera is snapped to the pan target at creation, so the intro opens there with no sweep
    // from the authored position. Without a target the object stays at the ice hero.
    if (TargetTransform) go->SetPosition(TargetTransform->Position());
    followCamera->Follow(go);
    followCamera->Snap();
}

void CameraController::OnStart() {
    // DroneController shakes the camera through this component when its bomb bursts.
    if (GameConfig::useModeBoom && LevelProgressNotes::Instance()->IsLevelBoom2())
        node->Add<CameraShakeLPS>();
    SlowCameraScale();
}

void CameraController::SlowCameraScale() { Start("ScaleCamrea", ScaleCamrea()); }

bool CameraController::HasIntro() const {
    const int level = GameConfig::CurrentLevel;
    return level != 1 && GameConfig::useCameraFollow && level <= GameConfig::MaxLevelShowCameZoom;
}

Ref<Node> CameraController::PanTarget() const {
    const bool fire = GameManager::Instance()->fire;
    const Ref<Node> point = fire ? poinRed : poinBlue;
    // The point of the steered hero wins; without it the pan goes to the hero who isn't steered.
    return point ? point : HeroObject(!fire);
}

Routine CameraController::ScaleCamrea() {
    if (!HasIntro()) {
        co_await RealSeconds(kPlainStartDelay);
        StartHeroes();
        co_return;
    }
    if (!triggerZooms.empty()) {
        if (camera) startZoomCameraSize = camera->size;
        // While this is set, ButtonZoomSetCameraSize leaves the trigger zooms alone, and they stay
        // off for the whole intro.
        enabledTriggerZoom = true;
        ShowTriggerZooms(false);
    }
    GamePlayCanvasController::Instance()->SetActiveControlUIGameplay(false);
    ShowZoomStick(false);
    ButtonZoomSetCameraSize(true);
    // Has to follow the call above, which ends by aiming at the steered hero. The GoToTarget below
    // then moves the follow object to the pan target.
    TargetTransform = PanTarget();
    const Ref<Node> fireHero = HeroObject(true);
    // Measured from the fire hero, whichever hero is steered: 25 units away gives 2.5 seconds.
    // With either node missing the intro goes straight on to the return.
    time = TargetTransform && fireHero
               ? Distance(fireHero->Position(), TargetTransform->Position()) / kIntroPace
               : 0;
    GoToTarget(true);
    co_await RealSeconds(time);
    TargetTransform = SteeredHero();
    ButtonZoomSetCameraSize(false);
    // The zoom may have ended with stopCam set, which would end the size routine at its first
    // test. So it is cleared here, and GoToTarget starts the routine again for the way back.
    stopCam = false;
    GoToTarget(true);
    co_await RealSeconds(kIntroReturn);
    enabledTriggerZoom = false;
    ShowTriggerZooms(true);
    StartHeroes();
    GamePlayCanvasController::Instance()->SetActiveControlUIGameplay(true);
    ShowZoomStick(true);
}

void CameraController::ShowZoomStick(bool shown) const {
    if (singleJoystick) singleJoystick->node->SetActive(shown);
}

void CameraController::ButtonZoomSetCameraSize(bool value) {
    isIncrease = value;
    if (value) {
        isZoom = true;
        // This is the size that GoToTarget compares with the authored one. Leaving zoom mode
        // clears canSetCam, so a later press keeps the old value until ChangeCameraSize allows a
        // new one.
        if (canSetCam && camera) startZoomCameraSize = camera->size;
        stopCam = false;
    } else {
        canSetCam = false;
        isZoom = false;
    }
    if (!enabledTriggerZoom) ShowTriggerZooms(!value);
    OnButtonCameraSizeClick();
}

void CameraController::OnButtonCameraSizeClick() {
    TargetTransform = SteeredHero();
    GoToTarget(true);
}

void CameraController::GoToTarget(bool canSetTarget) {
    if (!TargetTransform || !go || !followCamera) return;
    // The follow object starts from the target in both modes, so a zoom pan begins at the hero and
    // not where the last one ended.
    go->SetPosition(TargetTransform->Position());
    float size = primitiveCameraSize;
    if (*isZoom) {
        size = amountOfChangeCameraSize;
        isBackSize = false;
        if (canSetTarget) followCamera->Follow(go);
    } else {
        // Brings back the smoothing that SingleJoystick sets to zero during a drag.
        followCamera->smoothness = {kFollowSmoothness, kFollowSmoothness};
        isBackSize = true;
        followCamera->Follow(TargetTransform);
    }
    // Stopped even if no new change follows, since two routines would pull the size in different
    // directions.
    Stop("camSizeCor");
    if (std::abs(primitiveCameraSize - startZoomCameraSize) <= kSizeTolerance)
        Start("camSizeCor", ChangeCameraSize(size));
}

Routine CameraController::ChangeCameraSize(float size) {
    for (float sum = 0; sum < duration && !stopCam && camera;) {
        // The sum serves as both clock and share. With duration 1 and speedMove 0.1 the loop lasts
        // at most about 10 seconds, but each frame closes a growing part of the gap that is left:
        // a tenth a frame after one second. Most of the change is therefore over early.
        sum += Time::Delta() * speedMove;
        camera->size = Lerp(camera->size, size, sum / duration);
        if (camera->size >= size - 0.1f && !isBackSize && !triggerZooms.empty()) canSetCam = stopCam = true;
        co_await NextFrame();
    }
}

void CameraController::ShowTriggerZooms(bool shown) const {
    for (const Ref<ZoomArea>& area : triggerZooms) {
        if (area) area->SetEnabled(shown);
    }
}

void CameraController::OnFrame() {
    if (isIncrease) PanFollowObject();
}

void CameraController::PanFollowObject() {
    if (!go) return;
    const Vec2 input = singleJoystick ? singleJoystick->GetInput() : Vec2{};
    Vec2 at = go->Position() + input * moveCamZoom * Time::Delta();
    if (_numericBoundaries) {
        // The x of an offset belongs to the low side and its y to the high side. Bounds from -20
        // to 20 with offsets of 4 leave -16 to 16 for the follow object.
        const Rect& bounds = *_numericBoundaries;
        at = {Within(at.x, bounds.min.x + offsetHorizontal.x, bounds.max.x - offsetHorizontal.y),
              Within(at.y, bounds.min.y + offsetVertical.x, bounds.max.y - offsetVertical.y)};
    }
    go->SetPosition(at);
}

}  // namespace ember
