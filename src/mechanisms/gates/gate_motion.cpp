/*
 * Decides whether something solid may move without squeezing a hero into the ground, and holds the
 * small helpers that gates share. CanShift takes the mover's solid colliders and the heroes in
 * play, finds who would be pushed or carried, and looks for ground in the strip he would enter.
 * MoveTowards makes its step only if that test passes. The remaining helpers find and detach end
 * points, lift or detect heroes by their bounds, and work with a node's turn.
 */
#include "mechanisms/gates/gate_motion.h"

#include "engine/physics/physics.h"
#include "levels/heroes/hero_controller.h"

namespace ember {
namespace {

/// A hero's sides are trimmed by this, so that a solid that only brushes past him does not count as pushing.
constexpr float kBrush = 0.02f;
/// Bodies rest this far above what they stand on.
constexpr float kRestingGap = 0.015f;

LayerMask Rock() { return LayerMask::Of(Layer::Named("Ground")); }

std::vector<Ref<Collider>> SolidsOf(Node& mover) {
    std::vector<Ref<Collider>> solids = mover.GetAllBelow<Collider>();
    // Triggers and colliders that are not running cannot push anyone.
    std::erase_if(solids,
                  [](const Ref<Collider>& collider) { return collider->trigger || !collider->IsRunning(); });
    return solids;
}

Rect Shifted(const Rect& rect, Vec2 offset) { return {rect.min + offset, rect.max + offset}; }

/// Trimmed across the way it is pushed, so that a solid at its side does not count.
Rect Trimmed(const Rect& bounds, Vec2 offset) {
    // For a push of {0, 0.03} the left and right sides each lose 0.02, while top and bottom keep
    // their place. Equal parts count as vertical.
    const bool isVertical = std::abs(offset.y) >= std::abs(offset.x);
    const Vec2 trim = isVertical ? Vec2{kBrush, 0} : Vec2{0, kBrush};
    return {bounds.min + trim, bounds.max - trim};
}

/// Something solid lies in the band that the hero's bounds would sweep into.
bool IsWalledIn(const Rect& bounds, Vec2 offset) {
    // The strip is narrowed at its sides, so the floor under a hero does not block a sideways
    // push, nor a wall beside him a lift.
    const Rect inner = bounds.Grown(-kBrush);
    const auto solidIn = [](Vec2 corner, Vec2 opposite) { return Physics::FindIn(corner, opposite, Rock()); };
    if (offset.y > 0 && solidIn({inner.min.x, bounds.max.y}, {inner.max.x, bounds.max.y + offset.y}))
        return true;
    if (offset.y < 0 && solidIn({inner.min.x, bounds.min.y + offset.y}, {inner.max.x, bounds.min.y}))
        return true;
    if (offset.x > 0 && solidIn({bounds.max.x, inner.min.y}, {bounds.max.x + offset.x, inner.max.y}))
        return true;
    return offset.x < 0 && solidIn({bounds.min.x + offset.x, inner.min.y}, {bounds.min.x, inner.max.y});
}

bool Pushes(const Collider& solid, const Rect& hero, Vec2 offset) {
    const Rect from = solid.Bounds();
    // The solid must head for the hero, reach him with this step and not be deep in him already.
    // With its top at 1, his feet at 1.015 and a step up of 0.03, the top comes to 1.03 and pushes
    // him. A solid already further in than the margin does not count, so it can still move away.
    return Dot(offset, hero.Center() - from.Center()) > 0 &&
           Shifted(from, offset).Overlaps(Trimmed(hero, offset)) &&
           !from.Overlaps(Trimmed(hero, offset).Grown(-kBrush));
}

}  // namespace

std::vector<Ref<Collider>> HeroBodies() {
    std::vector<Ref<Collider>> bodies;
    const auto add = [&](const Component* hero) {
        const Ref<Collider> body = hero ? hero->node->Get<Collider>() : nullptr;
        // A hero who does not exist, or whose collider is not running, is left out, so callers may
        // get an empty list.
        if (body && body->IsRunning()) bodies.push_back(body);
    };
    add(FireController::Existing().Get());
    add(IceController::Existing().Get());
    return bodies;
}

Ref<Node> PointOf(const Ref<Node>& gate, std::string_view name) { return gate ? gate->Find(name) : nullptr; }

void Detach(const Ref<Node>& point) {
    if (point) point->SetParent(nullptr);
}

bool CanShift(Node& mover, Vec2 offset) {
    if (offset == Vec2{}) return true;
    const std::vector<Ref<Collider>> solids = SolidsOf(mover);
    for (const Ref<Collider>& hero : HeroBodies()) {
        const Rect bounds = hero->Bounds();
        // A rider goes along upwards and sideways even where no solid pushes him; on the way down
        // he is not forced anywhere.
        const bool rides = hero->node->IsWithin(mover) && offset.y >= 0;
        const bool isPushed = std::ranges::any_of(
            solids, [&](const Ref<Collider>& solid) { return Pushes(*solid, bounds, offset); });
        if ((rides || isPushed) && IsWalledIn(bounds, offset)) return false;
    }
    return true;
}

void MoveTowards(Node& gate, Vec2 target, float step) {
    const Vec2 from = gate.Position();
    const Vec2 to = ember::MoveTowards(from, target, step);
    // A barred step is dropped whole rather than shortened, and the gate stays put until a later
    // call finds room.
    if (CanShift(gate, to - from)) gate.SetPosition(to);
}

void LiftHeroesOutOf(const Collider& solid) {
    const Rect block = solid.Bounds();
    for (const Ref<Collider>& hero : HeroBodies()) {
        const Rect bounds = hero->Bounds();
        // The shrunken bounds leave out a hero who merely rests on the block or brushes it.
        if (!block.Overlaps(bounds.Grown(-kBrush))) continue;
        Node& body = *hero->GetBody()->node;
        // With the block's top at 2 and his feet at 1.5 he rises by 0.515, ending at the resting
        // gap above it.
        body.Move({0, block.max.y + kRestingGap - bounds.min.y});
    }
}

bool IsAnyHeroIn(const Collider& place) {
    const Rect area = place.Bounds();
    return std::ranges::any_of(HeroBodies(), [&](const Ref<Collider>& hero) {
        return area.Overlaps(hero->Bounds().Grown(-kBrush));
    });
}

// A turn of 90 degrees gives sin 45, about 0.71, and -90 gives about -0.71.
float TurnZ(const Node& node) { return std::sin(ToRadians(node.Rotation()) / 2); }

void TurnTowards(Node& node, float degrees, float fraction) {
    const float from = node.Rotation();
    // From 350 towards 10 with a fraction of 0.25, the way left is 20, so the node turns to 355.
    // Clamping the fraction keeps a long frame from overshooting.
    node.SetRotation(from + AngleBetween(from, degrees) * Clamp01(fraction));
}

}  // namespace ember
