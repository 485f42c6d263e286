/*
 * Works out each frame whether a button is held and slides its gates and cap towards the matching
 * ends. Trigger events only set or clear flags by the visitor's tag; OnFrame joins them and calls
 * Press or Release, which a subclass may override. Through Flags and SecondGate a subclass also
 * decides whether the flags belong to a class or to one button, and which second gate follows. The
 * end points must be found and detached before the first frame.
 */
#include "mechanisms/gates/button_gates.h"

#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "frame/audio/audio_manager.h"
#include "mechanisms/gates/gate_motion.h"

namespace ember {
namespace {

/// A press clicks only while the gate is further than this from where the press sends it.
constexpr float kClickDistance = 0.1f;
/// A timed gate closes at this speed, in units a second.
constexpr float kTimedCloseSpeed = 1;

bool* FlagFor(ButtonFlags& flags, const Collider& other) {
    if (other.HasTag("Player")) return &flags.down1;
    if (other.HasTag("PlayerIce")) return &flags.down2;
    if (other.HasTag("box")) return &flags.down3;
    return nullptr;
}

}  // namespace

void ButtonGate::Describe(Schema<ButtonGate>& schema) {
    schema.Link("Rope", &ButtonGate::Rope)
        .Link("pos1", &ButtonGate::pos1)
        .Link("pos2", &ButtonGate::pos2)
        .Link("pos1_2", &ButtonGate::pos1_2)
        .Link("pos2_2", &ButtonGate::pos2_2)
        .Link("pos1nut", &ButtonGate::pos1nut)
        .Link("pos2nut", &ButtonGate::pos2nut)
        .Link("nutbam", &ButtonGate::nutbam)
        .Field("speed", &ButtonGate::speed);
}

void ButtonGate::OnLoad() {
    // Before any driver takes the points out of a gate that several drive.
    if (!pos1) pos1 = PointOf(Rope, "pos1");
    if (!pos2) pos2 = PointOf(Rope, "pos2");
    if (!pos1_2) pos1_2 = PointOf(SecondGate(), "pos1");
    if (!pos2_2) pos2_2 = PointOf(SecondGate(), "pos2");
}

void ButtonGate::OnStart() {
    // Points found under a gate would travel along with it and never be reached, so they leave it
    // before it moves.
    for (const Ref<Node>& point : {pos1, pos2, pos1nut, pos2nut, pos1_2, pos2_2}) Detach(point);
    Flags() = {};
}

void ButtonGate::OnTriggerStay(Collider& other) {
    if (bool* flag = FlagFor(Flags(), other)) *flag = true;
}

void ButtonGate::OnTriggerExit(Collider& other) {
    // A flag stands for a kind of visitor, not a count: when one of two boxes leaves, it clears
    // until the other's next OnTriggerStay sets it again.
    bool* flag = FlagFor(Flags(), other);
    if (!flag) return;
    *flag = false;
    canSound = true;
}

void ButtonGate::OnFrame() {
    ButtonFlags& flags = Flags();
    flags.down = flags.down1 || flags.down2 || flags.down3;
    if (flags.down) Press();
    else Release();
}

void ButtonGate::Press() {
    // One click per press: canSound stays off until a visitor leaves, and a gate already within
    // 0.1 of pos2 makes no sound.
    if (canSound && Distance(Rope->Position(), pos2->Position()) > kClickDistance && !IsSilent()) {
        canSound = false;
        PlaySound("pushbutton");
    }
    SlideGates(pos2, pos2_2);
    SlideCap(pos2nut);
}

void ButtonGate::Release() {
    SlideGates(pos1, pos1_2);
    SlideCap(pos1nut);
}

void ButtonGate::SlideCap(const Ref<Node>& to) const {
    MoveTowards(*nutbam, to->Position(), speed * Time::Delta());
}

void ButtonGate::SlideGates(const Ref<Node>& to, const Ref<Node>& secondTo) const {
    MoveTowards(*Rope, to->Position(), speed * Time::Delta());
    if (const Ref<Node> second = SecondGate())
        MoveTowards(*second, secondTo->Position(), speed * Time::Delta());
}

void controllerRope::Describe(Schema<controllerRope>& schema) {
    schema.Include<ButtonGate>().Link("Rope2", &controllerRope::Rope2);
}

void ControllRope3::Describe(Schema<ControllRope3>& schema) {
    schema.Include<ButtonGate>().Link("Rope2", &ControllRope3::Rope2);
}

void controllerRope2::Describe(Schema<controllerRope2>& schema) {
    schema.Include<ButtonGate>()
        .Link("Rope_2", &controllerRope2::Rope_2)
        .Link("timeSlider", &controllerRope2::timeSlider)
        .Field("timeOpen", &controllerRope2::timeOpen)
        .Link("deNut", &controllerRope2::deNut);
}

void controllerRope2::Press() {
    ButtonGate::Press();
    if (!deNut) return;
    // Refilled on each pressed frame, so the hold time runs from the moment the button is left.
    t = timeOpen;
    timeSlider->max = timeOpen;
    timeSlider->value = t;
}

// Runs on each frame that the button is up, and each run starts a CountDown that takes a single
// frame's time off t.
void controllerRope2::Release() {
    if (!deNut) return ButtonGate::Release();
    SlideCap(pos1nut);
    Start(CountDown());
}

Routine controllerRope2::CountDown() {
    co_await NextFrame();
    t -= Time::Delta();
    timeSlider->value = t;
    // With t at 0.01 and a frame of 0.02 s, t falls to -0.01, is reset to 0 and the gate makes one
    // step. The next countdown drops below zero again, so the closing goes on frame by frame.
    if (t >= 0) co_return;
    t = 0;
    timeSlider->value = 0;
    MoveTowards(*Rope, pos1->Position(), kTimedCloseSpeed * Time::Delta());
}

}  // namespace ember
