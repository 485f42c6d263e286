/*
 * Drives the chains through one class-wide switch, xich::len. A chain's head turns it on when it
 * leaves a stop and off when it meets one; while it is on, xich changes its length and movexich
 * scrolls its picture. Two smaller components stand apart: one ties a sound's volume to a body's
 * speed, the other settles a platform's one-way behaviour once, at creation.
 */
#include "mechanisms/gates/chains.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/shapes.h"
#include "mechanisms/gates/gate_motion.h"

namespace ember {
namespace {

/// What a chain's picture and its collider change by each frame.
constexpr float kLinksStep = 0.01f;
constexpr float kReachStep = 0.02f;
/// The ends of a chain: the picture's height, and the collider's with it.
constexpr float kShortestLinks = 0.35f;
constexpr float kShortestReach = 1;
constexpr float kLongestLinks = 5;
constexpr float kLongestReach = 8.2f;

}  // namespace

void xich::OnStart() {
    sr = node->Get<Sprite>();
    col = node->GetBelow<CapsuleCollider>();
    len = false;
}

void xich::OnFrame() {
    if (!len || IsTimeStopped()) return;
    const float links = sr->node->Size().y;
    // The last step lands exactly on the end: from 0.355 a step would give 0.345, below 0.35, so
    // both lengths are set to their shortest and len stops the chains.
    if (xichlen) {
        if (links - kLinksStep > kShortestLinks) return Stretch(-kLinksStep, -kReachStep);
        SetLengths(kShortestLinks, kShortestReach);
    } else {
        if (links + kLinksStep < kLongestLinks) return Stretch(kLinksStep, kReachStep);
        SetLengths(kLongestLinks, kLongestReach);
    }
    len = false;
}

void xich::Stretch(float links, float reach) {
    // A longer chain reaches lower, hence the minus sign, and the scale turns the picture's units
    // into world units. A barred step leaves len on, so it is tried again next frame.
    if (!CanShift(*node, {0, -links * sr->node->ToWorld().Scale().y})) return;
    SetLengths(sr->node->Size().y + links, col->Size().y + reach);
}

void xich::SetLengths(float links, float reach) {
    sr->node->SetSize({sr->node->Size().x, links});
    // The collider hangs from the top as the links do.
    const Vec2 size = col->Size();
    // With offset 0 and height 2 the top is at 1; a reach of 4 then needs offset -1, which keeps
    // the top at 1.
    const float top = col->Offset().y + size.y / 2;
    col->SetSize({size.x, reach});
    col->SetOffset({col->Offset().x, top - reach / 2});
}

void dauxich::OnTriggerEnter(Collider& other) {
    if (other.HasTag("pos")) xich::len = false;
}

void dauxich::OnTriggerExit(Collider& other) {
    if (other.HasTag("pos")) xich::len = true;
}

void movexich::Describe(Schema<movexich>& schema) {
    schema.Field("scrollSpeed", &movexich::scrollSpeed)
        .Field("patternLength", &movexich::patternLength)
        .Link("rend", &movexich::rend);
}

void movexich::OnCreate() {
    if (!rend) rend = node->Get<Sprite>();
    rest = rend->node->LocalPosition();
}

void movexich::OnFrame() {
    if (!xich::len) return;
    const double run = Time::Now() * scrollSpeed;
    // Only the fraction of the run counts: 2.25 patterns give a share of 0.25, so the picture
    // jumps back by one whole pattern at each wrap.
    const auto share = static_cast<float>(run - std::floor(run));
    rend->node->SetLocalPosition(rest - Vec2{0, share * patternLength});
}

void BridgeChain::OnCreate() {
    if (!audioSource) audioSource = node->Get<AudioSource>();
    body = node->Get<Body>();
}

void BridgeChain::OnFrame() { audioSource->volume = body->Speed(); }

void RopeMoveCheckPlatform::OnCreate() {
    if (!boxCollider) boxCollider = node->Get<BoxCollider>();
    if (TurnZ(*node) == 0) return;
    if (const Ref<OneWayPlatform> oneWay = boxCollider->node->Get<OneWayPlatform>())
        oneWay->SetEnabled(false);
}

}  // namespace ember
