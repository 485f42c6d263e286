#include "mechanisms/gates/lever.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "levels/pickups/hero_touch.h"
#include "mechanisms/gates/gate_motion.h"

namespace ember {
namespace {

/// The ratchet sounds only for a lever swung faster than this, in units a second...
constexpr float kSoundingSpeed = 1.2f;
/// ...while its gate is at least this far from the end that it goes to.
constexpr float kSoundingDistance = 0.5f;
constexpr float kRearmSeconds = 0.5f;
/// The gate's speed, in units a second.
constexpr float kGateSpeed = 1;
constexpr float kMirrorUpright = 90;
constexpr float kMirrorFlat = 0;

/// Positive once pushed over: a lever drawn mirrored starts leaning the other way, and is pushed from the
/// other side.
float PushedOver(const Node& lever) { return lever.ToWorld().IsMirrored() ? -TurnZ(lever) : TurnZ(lever); }

}  // namespace

void gatCan::Describe(Schema<gatCan>& schema) {
    schema.Link("Rope", &gatCan::Rope)
        .Link("pos1", &gatCan::pos1)
        .Link("pos2", &gatCan::pos2)
        .Link("guong", &gatCan::guong);
}

void gatCan::OnLoad() {
    if (!pos1) pos1 = PointOf(Rope, "pos1");
    if (!pos2) pos2 = PointOf(Rope, "pos2");
}

void gatCan::OnStart() {
    body2D = node->Get<Body>();
    if (!Rope) return;
    Detach(pos1);
    Detach(pos2);
}

void gatCan::OnCollisionEnter(const Collision& collision) {
    if (MovingNode(collision.other).tag.find("Player") == std::string::npos || !canSet) return;
    canSound = true;
    canSet = false;
    Stop("ReArm");
    Delay("ReArm", kRearmSeconds, [this] { canSet = true; });
}

void gatCan::OnFrame() {
    const bool leansBack = PushedOver(*node) <= 0;
    if (!Rope) return TurnTowards(*guong, leansBack ? kMirrorUpright : kMirrorFlat, Time::Delta());
    if (leansBack) Sound(pos1);
    MoveTowards(*Rope, (leansBack ? pos1 : pos2)->Position(), kGateSpeed * Time::Delta());
    if (!leansBack) Sound(pos2);
}

void gatCan::Sound(const Ref<Node>& end) {
    if (!canSound || body2D->Speed() <= kSoundingSpeed) return;
    if (Distance(Rope->Position(), end->Position()) < kSoundingDistance) return;
    canSound = false;
    PlaySound("GatCan");
}

}  // namespace ember
