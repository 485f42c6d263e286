/*
 * Answers point, area and ray queries from the solver's world, and passes steps on to the
 * simulation. Point and area queries go through FindOldest, which syncs the world, tests the
 * fixtures near the area and keeps the lowest serial. CastRay first asks FindOldest whether the
 * ray starts inside a collider, and only then lets the solver trace it, with NearestHit choosing
 * among the hits.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/solver/simulation.h"
#include "engine/scene/registry.h"

namespace ember {
namespace {

/// Bodies rest a little above the ground, and a flat area at their feet must still find it.
constexpr float kLeastReach = 0.04f;
/// A ray that is out again after this distance has only left a surface, as a reflected one does.
constexpr float kSurfaceDepth = 0.001f;

bool IsOn(b2Fixture& fixture, LayerMask layers) {
    return layers.Has(ColliderProxy::Of(fixture).collider.node->layer);
}

template <class Test>
Ref<Collider> FindOldest(const Rect& area, LayerMask layers, Test test) {
    const ColliderProxy* oldest = nullptr;
    Simulation::Get().Sync();
    VisitFixtures(Simulation::Get().world, {ToSolver(area.min), ToSolver(area.max)}, [&](b2Fixture& fixture) {
        const ColliderProxy& proxy = ColliderProxy::Of(fixture);
        // Serials grow with time, so the lowest is the oldest. Comparing them first spares the
        // shape test for fixtures that could not win.
        const bool isOlder = !oldest || proxy.Serial() < oldest->Serial();
        if (isOlder && IsOn(fixture, layers) && test(fixture)) oldest = &proxy;
    });
    return oldest ? &oldest->collider : nullptr;
}

/// Keeps the nearest of a ray's hits.
struct NearestHit final : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float share) override {
        // Box2D takes -1 as "ignore this fixture" and goes on with the ray uncut.
        if (!IsOn(*fixture, layers)) return -1;
        const ColliderProxy& proxy = ColliderProxy::Of(*fixture);
        // Pairs compare the share first and then the serial: of two hits at 0.5 with serials 7 and
        // 3, the one with 3 wins.
        const std::pair rank{share, proxy.Serial()};
        if (!hit || rank < bestRank) {
            hit = {&proxy.collider, FromSolver(point), FromSolver(normal)};
            bestRank = rank;
        }
        return bestRank.first + b2_epsilon;  // the ray is cut here, so that only ties and nearer hits follow
    }

    LayerMask layers;
    std::optional<RayHit> hit;
    std::pair<float, ColliderSerial> bestRank;
};

}  // namespace

Physics::Physics() : simulation(std::make_unique<Simulation>()) {}
Physics::~Physics() = default;

Ref<Collider> Physics::FindAt(Vec2 point, LayerMask layers) {
    return FindOldest({point, point}, layers,
                      [&](const b2Fixture& fixture) { return fixture.TestPoint(ToSolver(point)); });
}

Ref<Collider> Physics::FindIn(Vec2 corner, Vec2 opposite, LayerMask layers) {
    const Vec2 center = (corner + opposite) / 2;
    // Corners (0, 0) and (2, 0) give a center of (1, 0) and a half size of (1, 0.04).
    const Vec2 half{std::max(std::abs(corner.x - center.x), kLeastReach),
                    std::max(std::abs(corner.y - center.y), kLeastReach)};
    b2PolygonShape area;
    area.SetAsBox(half.x, half.y);
    // Without the skin that Box2D puts around a polygon, the area ends at its own edges.
    area.m_radius = 0;
    const b2Transform place(ToSolver(center), b2Rot(0));
    return FindOldest(Rect::Around(center, half * 2), layers,
                      [&](const b2Fixture& fixture) { return Overlaps(fixture, area, place); });
}

std::optional<RayHit> Physics::CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    direction = direction.Normalized();
    // Both the start and a point 0.001 farther on must lie inside, so a ray that starts on a
    // surface and leads away does not hit it.
    const Ref<Collider> around = FindOldest({origin, origin}, layers, [&](const b2Fixture& fixture) {
        return fixture.TestPoint(ToSolver(origin)) &&
               fixture.TestPoint(ToSolver(origin + direction * kSurfaceDepth));
    });
    if (around) return RayHit{around, origin, -direction};

    const Vec2 end = origin + direction * std::clamp(length, 0.0f, kEndless);
    // Box2D asserts that a ray has some length, and a negative one was clamped to 0 above. Written
    // as a negation, the test also stops NaN.
    if (!(Distance(origin, end) > 0)) return std::nullopt;
    NearestHit nearest;
    nearest.layers = layers;
    // This relies on the Sync within FindOldest above, which must stay ahead of the cast.
    Simulation::Get().world.RayCast(&nearest, ToSolver(origin), ToSolver(end));
    if (nearest.hit) nearest.hit->distance = Distance(origin, nearest.hit->point);
    return nearest.hit;
}

void Physics::Step() { simulation->Step(Time::PhysicsStep()); }

void Physics::EndBrokenContacts() { simulation->touches.EndBroken(); }

void RegisterPhysics(Registry& registry) {
    registry.Add<Body, Collider, BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, Hinge,
                 OneWayPlatform>();
}

}  // namespace ember
