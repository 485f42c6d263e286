/*
 * Lets go of the on-screen pads, keeps the swap button's look and pressed state, and fades
 * controls that lie over a hero. The button's look changes on the SwapPlayer event and follows the
 * hero named by GameManager, while its pressed state and the fading are worked out afresh at each
 * frame.
 */
#include "levels/hud/controls.h"

#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "engine/kits/pads.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_controller.h"

namespace ember {

void Controlinking::Describe(Schema<Controlinking>& schema) {
    schema.Link("simpleButton", &Controlinking::simpleButton)
        .Link("dpad1", &Controlinking::dpad1)
        .Link("dpad2", &Controlinking::dpad2);
}

void Controlinking::ResetAll() {
    if (simpleButton) simpleButton->Release();
    for (const Ref<MovePad>& pad : {dpad1, dpad2}) {
        if (pad) pad->Release();
    }
}

void changeImage::Describe(Schema<changeImage>& schema) {
    schema.Link("manimator", &changeImage::manimator).Field("EffectStar", &changeImage::EffectStar);
}

void changeImage::OnStart() {
    Pfire = FireController::Instance()->node;
    Pwater = IceController::Instance()->node;
    fire = water = true;
    UpdateImage();
}

void changeImage::OnEnable() {
    ListenWhileEnabled(this, EventID::SwapPlayer, &changeImage::UpdateImage);
    // On the first enable the flag is still false, and the first update is left to OnStart, which
    // has the hero nodes by then. On a later enable it is cleared again, so that UpdateImage picks
    // a "df" trigger as it did at the start.
    if (!firstTime) return;
    firstTime = false;
    UpdateImage();
}

void changeImage::UpdateImage() {
    const bool isFire = GameManager::Instance()->fire;
    if (!std::exchange(firstTime, true)) manimator->Trigger(isFire ? "swapreddf" : "swapbludf");
    else manimator->Trigger(isFire ? "swapred" : "swapblu");
    if (EffectStar) MarkSteeredHero();
}

void changeImage::MarkSteeredHero() {
    const bool isFire = GameManager::Instance()->fire;
    const bool isDue = isFire ? fire : water;
    const Ref<Node> hero = isFire ? Pfire : Pwater;
    if (!isDue || !hero) return;
    EffectStar.Instantiate({.position = hero->Position(), .rotation = hero->Rotation()});
    // With fire steered this leaves fire false and water true, so a repeated update for the same
    // hero shows no second star.
    fire = !isFire;
    water = isFire;
}

void touchButton::Describe(Schema<touchButton>& schema) {
    schema.Operation("PressDown", &touchButton::PressDown).Operation("Release", &touchButton::Release);
}

void touchButton::PressDown() {
    PlaySound("PlayerSwap");
    pressedDown = true;
}

void touchButton::OnFrame() {
    using enum ButtonState;
    // pressedLastFrame is copied in OnLateFrame, after this has run. A press therefore reads
    // PressedDown for one frame and then Held, and a release reads Released for one frame and then
    // None.
    if (pressedDown) CurrentState = pressedLastFrame ? Held : PressedDown;
    else CurrentState = pressedLastFrame ? Released : None;
}

void ControlsGiveWay::Describe(Schema<ControlsGiveWay>& schema) {
    schema.Field("controls", &ControlsGiveWay::controls)
        .Field("heroSize", &ControlsGiveWay::heroSize)
        .Field("fadedAlpha", &ControlsGiveWay::fadedAlpha)
        .Field("speed", &ControlsGiveWay::speed);
}

void ControlsGiveWay::OnLateFrame() {
    // The cap keeps a long frame from overshooting: at speed 8, 0.05 s covers 0.4 of the remaining
    // way, but 0.2 s would cover 1.6. Real time keeps the fade moving at time scale 0.
    const float step = std::min(1.0f, speed * Time::RealDelta());
    for (const Ref<Opacity>& control : controls) {
        const float goal = CoversAHero(*control->node) ? fadedAlpha : 1;
        control->alpha += (goal - control->alpha) * step;
    }
}

bool ControlsGiveWay::CoversAHero(const Node& control) const {
    const Rect area = control.ToWorld().Bounds(control.Area());
    const auto covers = [&](const auto& hero) {
        if (!hero) return false;
        const Vec2 feet = hero->node->Position();
        // With the default size, feet at (2, 1) give a box from (1.55, 1) to (2.45, 2.6).
        return area.Overlaps({feet - Vec2{heroSize.x / 2, 0}, feet + Vec2{heroSize.x / 2, heroSize.y}});
    };
    return covers(FireController::Existing()) || covers(IceController::Existing());
}

}  // namespace ember
