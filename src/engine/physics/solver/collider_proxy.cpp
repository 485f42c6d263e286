/*
 * Keeps a collider's fixtures in line with its node. FollowNode picks the body that hosts them,
 * and calls Shape when the pose on that body has changed or was forgotten. Shape converts the
 * collider's pieces and either updates the fixtures in place or replaces them. Detach takes
 * everything back, also on a change of body. Fixtures hold the proxy's address, so it must stay
 * put while they exist.
 */
#include "engine/physics/solver/collider_proxy.h"

#include <variant>

#include "engine/physics/solver/simulation.h"

namespace ember {
namespace {

using SolverShape = std::variant<b2CircleShape, b2PolygonShape>;

/// The solver aborts on a shape that is finer than this, as that of a node that shrinks to nothing.
constexpr float kFinestDetail = b2_linearSlop;

std::optional<SolverShape> ToCircle(const ConvexPiece& piece) {
    if (piece.radius < kFinestDetail) return std::nullopt;
    b2CircleShape circle;
    circle.m_p = ToSolver(piece.points.front());
    circle.m_radius = piece.radius;
    return circle;
}

std::optional<SolverShape> ToPolygon(const ConvexPiece& piece) {
    std::vector<b2Vec2> corners;
    for (const Vec2 point : piece.points) {
        const auto isSame = [&](b2Vec2 corner) {
            return Distance(FromSolver(corner), point) < kFinestDetail;
        };
        // Of corners closer together than kFinestDetail only the first is kept.
        if (std::ranges::none_of(corners, isSame)) corners.push_back(ToSolver(point));
    }
    // Sums a fan of triangles from the first corner; a unit square gives 0.5 + 0.5. The sign
    // depends on the winding, which a mirrored node reverses, hence the abs below. Fewer than
    // three corners leave 0 and never reach Set.
    float area = 0;
    for (size_t i = 2; i < corners.size(); ++i)
        area += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]) / 2;
    if (std::abs(area) < kFinestDetail * kFinestDetail) return std::nullopt;
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

const b2Shape& BaseOf(const SolverShape& shape) {
    return *std::visit([](const b2Shape& base) { return &base; }, shape);
}

// The pose on a moving body is worked out afresh and may round differently, which must not count
// as a change of shape.
bool IsNearly(const Transform& a, const Transform& b) {
    return Distance(a.origin, b.origin) + Distance(a.xAxis, b.xAxis) + Distance(a.yAxis, b.yAxis) < 0.0002f;
}

}  // namespace

void ColliderProxy::FollowNode() {
    Simulation& simulation = Simulation::Get();
    const Transform& pose = collider.node->ToWorld();
    // A collider without a body has a null owner before and after, so the test of host is what
    // gets it its first static body.
    if (BodyProxy* nextOwner = simulation.Find(collider.GetBody().Get()); !host || nextOwner != owner) {
        Detach();
        owner = nextOwner;
        if (owner) owner->colliders.push_back(this);
        host = owner ? &owner->solid : CreateBodyAt(simulation.world, pose);
        serial = simulation.NextSerial();
    } else if (!owner) {
        // Only a static body of its own is moved here; a shared one is moved by its BodyProxy.
        Teleport(*host, pose);
    }
    const Transform& hostPose = owner ? owner->body.node->ToWorld() : pose;
    // The host has no scale, so the node's scale stays in this pose and goes into the shapes: a
    // node without a Body at scale 2 leaves just that scale.
    const Transform onHost = Transform::From(hostPose.origin, hostPose.Rotation()).Inverse() * pose;
    if (!shapedFor || !IsNearly(*shapedFor, onHost)) Shape(onHost);
}

void ColliderProxy::Detach() {
    if (!host) return;
    // This comes first because it needs host and owner, and because destroying the body would free
    // the fixtures and leave the list dangling.
    RemoveFixtures();
    if (owner) std::erase(owner->colliders, this);
    else host->GetWorld()->DestroyBody(host);
    host = nullptr;
    owner = nullptr;
    serial = 0;
    // Otherwise an equal pose on the next host would pass for already shaped, and the collider
    // would have no fixtures there.
    ForgetShape();
}

void ColliderProxy::Shape(const Transform& onHost) {
    shapedFor = onHost;
    if (owner) owner->NoteNewShape();
    std::vector<SolverShape> shapes;
    for (const ConvexPiece& piece : collider.Pieces(onHost * Transform::From(collider.offset))) {
        if (auto shape = piece.points.size() == 1 ? ToCircle(piece) : ToPolygon(piece))
            shapes.push_back(*shape);
    }

    const auto typeOf = [](const SolverShape& shape) { return BaseOf(shape).GetType(); };
    // Count, order and types must all match. A capsule that becomes as wide as it is high loses
    // its rectangle, so its fixtures are made anew.
    if (!std::ranges::equal(shapes, fixtures, {}, typeOf, &b2Fixture::GetType)) {
        RemoveFixtures();
        for (const SolverShape& shape : shapes) AddFixture(BaseOf(shape));
        return;
    }
    // Changed in place, a fixture keeps its contacts and their forces. The move makes the solver take note.
    for (size_t i = 0; i < shapes.size(); ++i) {
        std::visit([&]<class T>(const T& shape) { static_cast<T&>(*fixtures[i]->GetShape()) = shape; },
                   shapes[i]);
    }
    host->SetTransform(host->GetPosition(), host->GetAngle());
}

void ColliderProxy::AddFixture(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = collider.trigger;
    // Box2D takes the root of the product of two frictions, and a negative one could make that
    // NaN.
    definition.friction = std::max(collider.friction, 0.0f);
    definition.restitution = collider.bounce;
    // Triggers stay out of the solver's contacts, which need a dynamic body: `ContactFinder` looks for
    // theirs.
    if (collider.trigger) definition.filter.maskBits = 0;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // Box2D copies the shape here, so the caller's may go away afterwards.
    fixtures.push_back(host->CreateFixture(&definition));
}

void ColliderProxy::RemoveFixtures() {
    for (b2Fixture* fixture : std::exchange(fixtures, {})) host->DestroyFixture(fixture);
    // Box2D resets a body's mass when a fixture goes, so the owner must apply its own again.
    if (owner) owner->NoteNewShape();
}

}  // namespace ember
