/*
 * Steps mirrors and gates a little each frame towards targets worked out afresh from the current
 * state. The handle's local x sets the angle for both mirrors. For a receiver, the move flag picks
 * both the gate's end point and the picture shown, so a change of the flag halfway simply turns
 * the gate round.
 */
#include "mechanisms/rays/mirrors.h"

#include "engine/graphics/sprite.h"
#include "mechanisms/gates/gate_motion.h"

namespace ember {
namespace {

constexpr float kWidestTurn = 45;

}  // namespace

void TiaController::Describe(Schema<TiaController>& schema) {
    schema.Field("angle", &TiaController::angle)
        .Link("guong", &TiaController::guong)
        .Link("guong2", &TiaController::guong2);
}

void TiaController::OnCreate() { Detach(guong2); }

void TiaController::OnFrame() {
    // The limit comes before the doubling: with angle 30, a handle at 2 gives 60, held to 45, and
    // guong2 heads for 90.
    x = std::clamp(node->LocalPosition().x * angle, -kWidestTurn, kWidestTurn);
    TurnTowards(*guong, x, Time::Delta());
    if (guong2) TurnTowards(*guong2, 2 * x, Time::Delta());
}

void RopeMove::Describe(Schema<RopeMove>& schema) {
    schema.Link("Rope", &RopeMove::Rope)
        .Link("pos1", &RopeMove::pos1)
        .Link("pos2", &RopeMove::pos2)
        .Field("speed", &RopeMove::speed)
        .Field("lightActive", &RopeMove::lightActive)
        .Field("lighDeactive", &RopeMove::lighDeactive);
}

void RopeMove::OnLoad() {
    if (!pos1) pos1 = PointOf(Rope, "pos1");
    if (!pos2) pos2 = PointOf(Rope, "pos2");
}

void RopeMove::OnCreate() {
    if (Rope) {
        Detach(pos1);
        Detach(pos2);
    }
    spriteRenderer = node->Get<Sprite>();
}

void RopeMove::OnFrame() {
    // Without a gate the picture is left alone too.
    if (!Rope) return;
    Show(move ? lightActive : lighDeactive);
    MoveTowards(*Rope, (move ? pos2 : pos1)->Position(), speed * Time::Delta());
}

void RopeMove::Show(const Picture& look) const {
    if (spriteRenderer && look) spriteRenderer->image = look;
}

}  // namespace ember
