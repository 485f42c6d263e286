/*
 * Beams are cast anew each frame, and the tag of the surface they hit decides what happens.
 * Reflecting beams share one emitter, which follows the path from mirror to mirror and tells its
 * subclass of each hit and of the end. The two aimed beams take their direction from two nodes and
 * draw through `ShineSegment`. Effects on ice, water and gates go through flags or small moves, so
 * they build up over frames.
 */
#include "mechanisms/rays/beams.h"

#include "engine/graphics/shapes.h"
#include "mechanisms/gates/gate_motion.h"
#include "mechanisms/rays/ice.h"
#include "mechanisms/rays/mirrors.h"

namespace ember {
namespace {

/// How far a beam that hits nothing is drawn.
constexpr float kOpenBeam = 999;
/// A bounce is cast from just off the mirror, so that it does not hit the mirror again.
constexpr float kOffMirror = 0.0001f;
/// The gates of a two-segment beam go at this speed, in units a second.
constexpr float kBeamGateSpeed = 1;
/// Where the second segment of a two-segment beam starts, from the point where the first meets its mirror.
constexpr Vec2 kSecondSegmentShift{-0.03f, 0.03f};

// The normal must have unit length. For example, (1, -1) against the normal (0, 1) has a dot
// product of -1 and becomes (1, 1).
Vec2 Reflected(Vec2 in, Vec2 normal) { return in - normal * (2 * Dot(in, normal)); }

void SetSegment(Line& line, size_t index, Vec2 point) {
    // A line with no points yet gets this point at both ends, so it has no length until its other
    // end is set.
    if (line.points.size() < 2) line.points.resize(2, point);
    line.points[index] = point;
}

/// A straight segment of beam, drawn on `line` when there is one, from `start` to where the ray cast from
/// `from` along `direction` ends; nothing is drawn past the start when it meets nothing.
std::optional<RayHit> ShineSegment(Line* line, Vec2 start, Vec2 from, Vec2 direction) {
    if (line) SetSegment(*line, 0, start);
    std::optional<RayHit> hit = Physics::CastRay(from, direction, Physics::kEndless, DefaultRayLayers());
    if (hit && line) SetSegment(*line, 1, hit->point);
    return hit;
}

}  // namespace

LayerMask DefaultRayLayers() {
    return LayerMask::Of(Layer::Named("Ground")) | LayerMask::Of(Layer::Named("Beam"));
}

// This runs every frame that a beam rests on the surface, so it only sets a flag; the growing and
// melting are done by the surface's own frame.
void ChillOrThaw(const Collider& surface, bool isBlue) {
    if (isBlue && surface.HasTag("watter")) {
        if (const Ref<dongBang> water = surface.node->Get<dongBang>()) {
            Log::Info("Dong bang");
            water->Freeze(true);
        }
    }
    if (!isBlue && surface.HasTag("snow")) {
        if (const Ref<tanBang> snow = surface.node->Get<tanBang>()) snow->tanbang = true;
    }
}

void ReflectingEmitter::Describe(Schema<ReflectingEmitter>& schema) {
    schema.Field("maxReflections", &ReflectingEmitter::maxReflections)
        .Field("direction", &ReflectingEmitter::direction)
        .Field("defaultRayDistance", &ReflectingEmitter::defaultRayDistance)
        .Link("lr", &ReflectingEmitter::lr)
        .Field("tiaxanh", &ReflectingEmitter::tiaxanh);
}

void ReflectingEmitter::OnCreate() {
    // Noted once, so moving the node later does not move the beam.
    startPoint = node->Position();
    if (!lr) lr = node->Get<Line>();
}

void ReflectingEmitter::OnFrame() {
    const std::optional<RayHit> first = Cast(startPoint, direction);
    currentReflections = 0;
    Points.clear();
    Points.push_back(startPoint);
    if (first) {
        Struck(*first);
        Follow(startPoint, *first);
    } else {
        // `direction` may have any length, so it is normalized to make the open beam's length
        // depend on the constant alone.
        Points.push_back(startPoint + direction.Normalized() * kOpenBeam);
    }
    lr->points = Points;
}

std::optional<RayHit> ReflectingEmitter::Cast(Vec2 origin, Vec2 along) const {
    return Physics::CastRay(origin, along, static_cast<float>(defaultRayDistance), Layers());
}

void ReflectingEmitter::Follow(Vec2 origin, const RayHit& hit) {
    // The count is tested before the hit is added, so the default limit of 10 lets 11 hits into
    // the path.
    if (currentReflections > maxReflections) return;
    Points.push_back(hit.point);
    ++currentReflections;
    if (!hit.collider->HasTag("guong")) return Ended(hit);
    const Vec2 out = Reflected((hit.point - origin).Normalized(), hit.normal);
    // Only the cast starts off the mirror; the drawn path and the next reflection use the hit
    // point itself.
    const std::optional<RayHit> next = Cast(hit.point + out * kOffMirror, out);
    if (!next) return Points.push_back(hit.point + out * static_cast<float>(defaultRayDistance));
    // Following first and reporting afterwards is what makes the deepest hit come first. A hit
    // that the limit keeps out of the path is still reported, since its cast has been made.
    Follow(hit.point, *next);
    Struck(*next);
}

void tia::Describe(Schema<tia>& schema) {
    schema.Include<ReflectingEmitter>().Field("layerMask", &tia::layerMask);
}

// The last receiver is remembered because the surface that the beam ends on next knows nothing of
// it, yet its gate has to be let go then.
void tia::Ended(const RayHit& hit) {
    ChillOrThaw(*hit.collider, tiaxanh);
    if (!hit.collider->HasTag("pos")) {
        if (ropeMove) ropeMove->move = false;
    } else if (const Ref<RopeMove> receiver = hit.collider->node->Get<RopeMove>()) {
        ropeMove = receiver;
        ropeMove->move = true;
    }
}

void tia2::Describe(Schema<tia2>& schema) {
    schema.Link("lr", &tia2::lr)
        .Link("lr2", &tia2::lr2)
        .Link("pos1", &tia2::pos1)
        .Link("pos2", &tia2::pos2)
        .Link("pos3", &tia2::pos3)
        .Link("Rope", &tia2::Rope)
        .Link("posR1", &tia2::posR1)
        .Link("posR2", &tia2::posR2)
        .Link("Rope2", &tia2::Rope2)
        .Link("posR3", &tia2::posR3)
        .Link("posR4", &tia2::posR4)
        .Link("Rope3", &tia2::Rope3)
        .Link("posR5", &tia2::posR5)
        .Link("posR6", &tia2::posR6);
}

void tia2::OnLoad() {
    // A gate that is given without its points goes between its own: from pos1, where it rests, to pos2.
    if (!posR1) posR1 = PointOf(Rope, "pos1");
    if (!posR2) posR2 = PointOf(Rope, "pos2");
    // The second gate's points are numbered the other way round: it rests at `posR4` and opens to
    // `posR3`.
    if (!posR4) posR4 = PointOf(Rope2, "pos1");
    if (!posR3) posR3 = PointOf(Rope2, "pos2");
    if (!posR5) posR5 = PointOf(Rope3, "pos1");
    if (!posR6) posR6 = PointOf(Rope3, "pos2");
}

void tia2::OnCreate() {
    if (posR1) {
        // The points are detached so that they stay where they are; one that moved along with its
        // gate could never be reached.
        for (const Ref<Node>& point : {posR1, posR2, posR3, posR4}) Detach(point);
    }
    if (Rope3) {
        Detach(posR5);
        Detach(posR6);
    }
    move = move2 = move3 = false;
}

void tia2::OnFrame() {
    // The gates and the second line act on the flags from the previous frame's casts, so they
    // follow the beam one frame late.
    MoveGates();
    if (lr2) lr2->SetEnabled(ler2);
    pos = pos1->Position() - pos2->Position();
    // The ray runs from `pos2` through `pos1`, while the line is drawn from this node.
    const std::optional<RayHit> hit = ShineSegment(lr.Get(), node->Position(), pos2->Position(), pos);
    if (!hit) return;
    move = hit->collider->HasTag("pos");
    ler2 = hit->collider->HasTag("guong");
    if (ler2) CastSecond(hit->point + kSecondSegmentShift);
}

void tia2::MoveGates() const {
    const float step = kBeamGateSpeed * Time::Delta();
    // Each flag merely picks the goal, so a gate whose beam goes away turns back from wherever it
    // is.
    if (Rope) MoveTowards(*Rope, (move ? posR2 : posR1)->Position(), step);
    if (Rope2) MoveTowards(*Rope2, (move2 ? posR3 : posR4)->Position(), step);
    if (Rope3) MoveTowards(*Rope3, (move3 ? posR6 : posR5)->Position(), step);
}

void tia2::CastSecond(Vec2 from) {
    // The second segment is aimed at `pos3` however the mirror lies; the angle of the first plays
    // no part.
    pos02 = pos3->Position() - from;
    const std::optional<RayHit> hit = ShineSegment(lr2.Get(), from, from, pos02);
    if (!hit) return;
    move2 = hit->collider->HasTag("pos");
    move3 = hit->collider->HasTag("xich") && Rope3;
}

void tialv3::Describe(Schema<tialv3>& schema) {
    schema.Link("lr", &tialv3::lr)
        .Link("pos1", &tialv3::pos1)
        .Link("pos2", &tialv3::pos2)
        .Field("tiado", &tialv3::tiado);
}

void tialv3::OnFrame() {
    pos = pos1->Position() - pos2->Position();
    const std::optional<RayHit> hit = ShineSegment(lr.Get(), node->Position(), pos2->Position(), pos);
    if (!hit) return;
    // `ChillOrThaw` asks whether the beam is blue, and this flag says that it is red, hence the
    // negation.
    ChillOrThaw(*hit->collider, !tiado);
}

}  // namespace ember
