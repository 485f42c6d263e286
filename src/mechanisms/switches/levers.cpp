/*
 * Turns a hero's run at a lever into a pull, and swings the handle when the group answers.
 * OnTriggerStay tests the hero and calls Pulled, which only reports to the group; the group then
 * calls Press on this lever or on all of its levers. Press flips the side and starts the swing,
 * and SwingDone ends it. Between the two, isRotating shuts out further pulls and presses.
 */
#include "mechanisms/switches/levers.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "frame/audio/audio_manager.h"
#include "levels/pickups/hero_touch.h"
#include "mechanisms/switches/switch_groups.h"

namespace ember {
namespace {

/// The hinge's swing either side of upright.
constexpr float kHingeLimit = 60;

}  // namespace

void LeverPullBase::Describe(Schema<LeverPullBase>& schema) {
    schema.Link("leverHandleObject", &LeverPullBase::leverHandleObject)
        .Link("leverHandleColorDisplay", &LeverPullBase::leverHandleColorDisplay)
        .Link("leverBaseColorDisplay", &LeverPullBase::leverBaseColorDisplay)
        .Link("hinge", &LeverPullBase::hinge)
        .Field("speedRotate", &LeverPullBase::speedRotate)
        .Field("rotateLeft", &LeverPullBase::rotateLeft)
        .Field("rotateRight", &LeverPullBase::rotateRight)
        .Field("isRight", &LeverPullBase::isRight)
        .Field("distanceWithChar", &LeverPullBase::distanceWithChar)
        .Field("velocityWithChar", &LeverPullBase::velocityWithChar)
        .Link("tutorialObj", &LeverPullBase::tutorialObj)
        .Field("scaleTutorial", &LeverPullBase::scaleTutorial);
}

void LeverPullBase::OnCreate() {
    SetupStartRotate();
    UpdateTutorial();
}

void LeverPullBase::SetColor(Color color) {
    if (leverHandleColorDisplay) leverHandleColorDisplay->color = color;
    if (leverBaseColorDisplay) leverBaseColorDisplay->color = color;
}

bool LeverPullBase::IsPulledBy(float heroX, float velocityX) const {
    // With the default 0.4 and 0.5 and a pivot at 10, a hero at 9.5 moving at 0.6 pulls; at 9.7 he
    // is too near, and at -0.6 he is running away.
    const float pivot = node->Position().x;
    return (heroX < pivot - distanceWithChar && velocityX >= velocityWithChar) ||
           (heroX > pivot + distanceWithChar && velocityX <= -velocityWithChar);
}

void LeverPullBase::OnTriggerStay(Collider& other) {
    const Node& hero = MovingNode(other);
    if (isRotating || !(hero.HasTag("Player") || hero.HasTag("PlayerIce"))) return;
    const Ref<Body> body = hero.Get<Body>();
    if (body && IsPulledBy(hero.Position().x, body->velocity.x)) Pulled();
}

void LeverPullBase::Press() {
    if (isRotating) return;
    // Set before PressRotate, which without a handle calls SwingDone at once to clear it. isRight
    // must flip first too, since PressRotate picks its target by it.
    isRotating = true;
    isPress = !isPress;
    isRight = !isRight;
    PressRotate();
    PlaySound("GatCan");
}

void LeverPullBase::PressRotate() {
    if (!leverHandleObject) return SwingDone();
    swing.Stop();
    // The speed is in degrees a second, so the default swing from 30 to -30 at 240 takes a quarter
    // of a second.
    swing = Tween::LocalRotate(leverHandleObject, isRight ? rotateRight : rotateLeft, PerSecond(speedRotate))
                .Eased(Ease::Linear)
                .OnComplete({this, &LeverPullBase::SwingDone});
}

void LeverPullBase::SwingDone() {
    isRotating = false;
    SetActiveTutorial(false);
}

void LeverPullBase::SetActiveTutorial(bool value) {
    if (tutorialObj) tutorialObj->SetActive(value);
}

void LeverPullBase::UpdateTutorial() {
    // A negative x scale mirrors the hint for a lever that starts on the left.
    if (tutorialObj) tutorialObj->SetLocalScale({isRight ? scaleTutorial : -scaleTutorial, scaleTutorial});
}

void LeverPullBase::SetupStartRotate() {
    if (hinge) hinge->limits = isRight ? Vec2{kHingeLimit, -kHingeLimit} : Vec2{-kHingeLimit, kHingeLimit};
    if (leverHandleObject) leverHandleObject->SetLocalRotation(isRight ? rotateRight : rotateLeft);
}

void LeverPlatformMoveController::Pulled() {
    // The handle swings only when the group calls Press, so a lever without a group stays still.
    if (platformMoveLeverBaseControl) platformMoveLeverBaseControl->CheckAllLeverPress(*this);
}

void LeverOnOffLaserController::Pulled() {
    if (leverOnOffLaserManager) leverOnOffLaserManager->CheckAllLeverPress(*this);
}

}  // namespace ember
