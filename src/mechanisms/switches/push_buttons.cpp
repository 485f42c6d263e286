/*
 * Tracks what stands on a button and tells its group when that changes. Entering and leaving
 * bodies set and clear three flags, one for each kind of body; TakePress and TakeRelease turn
 * these into isPress and decide whether the group hears of it. The group answers by calling back
 * to sink or raise the caps, so a button never moves its own cap on contact. Init must store the
 * cap's rest position before any of that.
 */
#include "mechanisms/switches/push_buttons.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "frame/audio/audio_manager.h"
#include "levels/pickups/hero_touch.h"
#include "mechanisms/switches/switch_groups.h"

namespace ember {
namespace {

constexpr float kCapTravel = 0.1f;
constexpr float kCapSeconds = 0.1f;

}  // namespace

void PushButtonBase::Describe(Schema<PushButtonBase>& schema) {
    schema.Link("colorDisplay", &PushButtonBase::colorDisplay)
        .Link("baseButtonChildObj", &PushButtonBase::baseButtonChildObj)
        .Link("buttonCollider", &PushButtonBase::buttonCollider);
}

void PushButtonBase::SetColor(Color color) {
    if (colorDisplay) colorDisplay->color = color;
}

void PushButtonBase::SinkCap(float depth, Callback<> then) {
    // The depth counts from the rest position, not from where the cap is now, so a reversal
    // halfway still ends right: from a startPos.y of 0.3, a press goes to 0.2 and a release to
    // 0.3. Without a cap, the callback is dropped.
    if (!baseButtonChildObj) return;
    capTween.Stop();
    capTween = Tween::LocalMoveY(baseButtonChildObj, startPos.y - depth, kCapSeconds)
                   .Eased(Ease::Linear)
                   .OnComplete(std::move(then));
}

void PushButtonBase::Press() { SinkCap(kCapTravel); }

void PushButtonBase::Release() { SinkCap(0); }

void PushButtonBase::PressDisableCollider() {
    if (buttonCollider) buttonCollider->SetEnabled(false);
    Press();
}

void PushButtonBase::ReleaseEnableCollider() {
    // Without a cap to wait for, the button is up at once.
    if (!baseButtonChildObj) EnableCollider();
    SinkCap(0, {this, &PushButtonBase::EnableCollider});
}

void PushButtonBase::EnableCollider() {
    if (buttonCollider) buttonCollider->SetEnabled(true);
}

void PushButtonBase::ToForceRealease() {
    // Clears the body flags as well as isPress, for buttons that ignore bodies leaving and would
    // otherwise count as held for good.
    isPress = isCheck = isPressWithRed = isPressWithBlue = isPressWithBox = false;
}

void PushButtonBase::GetStartPos() {
    if (baseButtonChildObj) startPos = baseButtonChildObj->LocalPosition();
}

bool* PushButtonBase::FlagOf(const Node& body) {
    if (body.HasTag("Player")) return &isPressWithRed;
    if (body.HasTag("PlayerIce")) return &isPressWithBlue;
    if (body.HasTag("box")) return &isPressWithBox;
    return nullptr;
}

void PushButtonBase::OnTriggerEnter(Collider& other) {
    if (bool* flag = FlagOf(MovingNode(other))) *flag = true;
    // Runs for bodies of other tags as well; TakePress turns them away unless a flag is set.
    CheckPress();
}

void PushButtonBase::OnTriggerExit(Collider& other) {
    if (!HearsLeaving()) return;
    if (bool* flag = FlagOf(MovingNode(other))) *flag = false;
    CheckRelease();
}

bool PushButtonBase::TakePress(bool isGated) {
    if (!IsHeld() || isPress) return false;
    // Set before the gate, because the group reads isPress to learn whether a button is still
    // held. If button A has already set off a platform group, B has isCheck set: stepping on B
    // gives no sound and no report, yet B now keeps the group pressed after A is left.
    isPress = true;
    if (isGated && isCheck) return false;
    if (isGated) isCheck = true;
    PlaySound("pushbutton");
    return true;
}

bool PushButtonBase::TakeRelease() {
    if (IsHeld()) return false;
    // Must be cleared before the group is told, as the group then looks for buttons with isPress
    // still set.
    isPress = false;
    return true;
}

void PushButtonPlatformMoveController::CheckPress() {
    if (TakePress(true) && platformMoveButtonBaseControl)
        platformMoveButtonBaseControl->CheckAllButtonPress();
}

void PushButtonPlatformMoveController::CheckRelease() {
    if (TakeRelease() && platformMoveButtonBaseControl)
        platformMoveButtonBaseControl->CheckAllButtonRelease();
}

bool PushButtonPlatformMoveController::HearsLeaving() const {
    // In a one-click group, leaving is ignored, so the flags and isPress stay set and no release
    // follows.
    return !platformMoveButtonBaseControl || !platformMoveButtonBaseControl->onLyClick1Time;
}

void PushButtonColumnMoveController::CheckPress() {
    if (TakePress(true) && columnMoveButtonBaseControl) columnMoveButtonBaseControl->CheckAllButtonPress();
}

void PushButtonColumnMoveController::CheckRelease() {
    if (TakeRelease() && columnMoveButtonBaseControl) columnMoveButtonBaseControl->CheckAllButtonRelease();
}

void PushButtonLaserOnOffController::CheckPress() {
    // Ungated, so each new press sounds and reaches the group, which ignores it if already
    // pressed.
    if (TakePress(false) && pushButtonOnOffLaserManager) pushButtonOnOffLaserManager->CheckAllButtonPress();
}

void PushButtonLaserOnOffController::CheckRelease() {
    if (TakeRelease() && pushButtonOnOffLaserManager) pushButtonOnOffLaserManager->CheckAllButtonRelease();
}

}  // namespace ember
