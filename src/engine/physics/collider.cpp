/*
 * Ties a collider to the `Simulation`. Enabling creates its proxy and disabling drops it;
 * enabling, moving and reshaping all report through `OnMoved`.
 */
#include "engine/physics/collider.h"

#include "engine/physics/solver/simulation.h"

namespace ember {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("offset", &Collider::offset)
        .Field("trigger", &Collider::trigger)
        .Field("friction", &Collider::friction)
        .Field("bounce", &Collider::bounce);
}

Rect Collider::Bounds() const {
    const std::vector<ConvexPiece> pieces = Pieces(node->ToWorld() * Transform::From(offset));
    // Starts from a real point, since an empty rectangle would draw in the world's origin. It
    // needs at least one piece with a point.
    Rect bounds = Rect::Around(pieces.front().points.front(), {});
    for (const auto& [points, radius] : pieces) {
        const Vec2 reach{radius, radius};
        for (const Vec2 point : points) bounds = bounds.Including(point - reach).Including(point + reach);
    }
    return bounds;
}

// A passenger is no part of its carrier.
Ref<Body> Collider::GetBody() const {
    // The riding node itself is still searched; only its parents are left out. A disabled body is
    // passed over.
    for (Ref<Node> holder = node; holder; holder = holder->IsRiding() ? nullptr : holder->Parent()) {
        if (const Ref<Body> body = holder->Get<Body>(); body && body->IsEnabled()) return body;
    }
    return nullptr;
}

void Collider::Reshape(Vec2& measure, Vec2 next) {
    // The new measure is stored in any case. Without a proxy nothing needs telling, as `OnEnable`
    // makes a fresh one.
    if (std::exchange(measure, next) == next || !proxy) return;
    proxy->ForgetShape();
    OnMoved();
}

void Collider::OnEnable() {
    proxy = std::make_unique<ColliderProxy>(*this);
    OnMoved();
}

void Collider::OnDisable() { proxy.reset(); }

// The last chance for one that was destroyed while the frame's other leavers were being freed.
void Collider::OnDestroy() { Simulation::Get().touches.EndBroken(); }

void Collider::OnMoved() { Simulation::Get().NoteChanged(*this); }

}  // namespace ember
