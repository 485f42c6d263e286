/*
 * Turns the camera node a little each frame toward the angle that `chieu` picks. On arrival `wait`
 * halts the sweep, and a routine blinks the zone, flips `chieu` and clears `wait`, so the next
 * frame sets off the other way.
 */
#include "mechanisms/hazards/camera_bot.h"

#include "engine/graphics/renderer.h"

namespace ember {
namespace {

constexpr float kPauseBeforeBlinking = 0.5f;
constexpr float kBlinkStep = 0.05f;
/// Hidden, shown, hidden, shown, hidden; then shown for good.
constexpr int kBlinkSteps = 5;

// `fmod` keeps the sign of its input, so a negative rest is lifted by a full turn: -30 gives 330,
// and 380 gives 20.
float Normalized(float degrees) {
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0 ? turned + 360 : turned;
}

}  // namespace

void CameraBotController::Describe(Schema<CameraBotController>& schema) {
    schema.Link("cameraObject", &CameraBotController::cameraObject)
        .Field("chieu", &CameraBotController::chieu)
        .Field("colorCode", &CameraBotController::colorCode)
        .Field("endAngel", &CameraBotController::endAngel)
        .Field("redlColor", &CameraBotController::redlColor)
        .Field("whiteColor", &CameraBotController::whiteColor)
        .Link("scanZone", &CameraBotController::scanZone)
        .Field("speed", &CameraBotController::speed)
        .Field("startAngel", &CameraBotController::startAngel)
        .Operation("StartScan", &CameraBotController::StartScan)
        .Operation("Reverse", &CameraBotController::Reverse)
        .Operation("UpdateColor", &CameraBotController::UpdateColor);
}

void CameraBotController::OnFrame() {
    if (wait) return;
    const float target = chieu == 1 ? startAngel : endAngel;
    ro = MoveTowards(Normalized(cameraObject->LocalRotation()), target, speed * Time::Delta());
    cameraObject->SetLocalRotation(ro);
    // The exact comparison relies on `MoveTowards` ending on the target itself instead of passing
    // it.
    if (ro == target) Reverse();
}

void CameraBotController::Reverse() {
    wait = true;
    Start("Blink", Blink());
}

Routine CameraBotController::Blink() {
    co_await GameSeconds(kPauseBeforeBlinking);
    for (int step = 0; step < kBlinkSteps; ++step) {
        scanZone->SetActive(step % 2 == 1);
        co_await GameSeconds(kBlinkStep);
    }
    // The last of the five steps, step 4, hides the zone, so it has to be shown again here. The
    // whole stop lasts 0.5 + 5 * 0.05 = 0.75 seconds.
    scanZone->SetActive(true);
    wait = false;
    // Without the flip the next frame would find the camera already on its target and begin
    // another stop.
    chieu = -chieu;
}

void CameraBotController::UpdateColor() {
    const Ref<Renderer> look = scanZone ? scanZone->Get<Renderer>() : nullptr;
    if (look) look->color = colorCode != 0 ? redlColor : whiteColor;
}

}  // namespace ember
