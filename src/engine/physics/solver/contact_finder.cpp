#include "engine/physics/solver/contact_finder.h"

namespace ember {
namespace {

/// An edge that stands out by less than this is only the joint between two blocks.
constexpr float kSeamDepth = 0.04f;
/// A normal that leans by less than this is straight.
constexpr float kLeastLean = 0.05f;
/// A one-way platform holds what presses on it within 60 degrees of straight down.
constexpr float kLeastUpwardShare = 0.5f;

/// Without the skin that the solver puts around a polygon.
Rect TightBounds(const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    b2AABB bounds;
    shape.ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
    const float skin = shape.GetType() == b2Shape::e_polygon ? shape.m_radius : 0;
    return Rect{FromSolver(bounds.lowerBound), FromSolver(bounds.upperBound)}.Grown(-skin);
}

/// The mover would trip over the next block of a floor, or hang on the next block of a wall.
bool SnagsOnSeam(const b2Fixture& mover, const b2Fixture& block, Vec2 normal) {
    if (block.GetBody()->GetType() == b2_dynamicBody) return false;
    const Rect own = TightBounds(mover);
    const Rect other = TightBounds(block);
    const float step = other.max.y - own.min.y;
    const float ledge = std::min(own.max.x - other.min.x, other.max.x - own.min.x);
    return (std::abs(normal.x) > kLeastLean && step < kSeamDepth) ||
           (std::abs(normal.y) > kLeastLean && ledge < kSeamDepth);
}

}  // namespace

ContactFinder::ContactFinder(const Touches& earlier, const Data& ignoredPairs) : standing(earlier) {
    for (const Data& pair : ignoredPairs.Items()) {
        const auto layers = pair.As<std::vector<Layer>>();
        if (layers.size() != 2) pair.Fail("expected a pair of layers");
        for (const int side : {0, 1}) {
            LayerMask& ignored = ignoredBy[layers[side].index];
            ignored = ignored | LayerMask::Of(layers[1 - side]);
        }
    }
}

void ContactFinder::FindTriggers(b2Body& mover) {
    for (b2Fixture* own = mover.GetFixtureList(); own; own = own->GetNext()) {
        VisitFixtures(*mover.GetWorld(), own->GetAABB(0), [&](b2Fixture& other) {
            if (other.GetBody() == &mover || !(own->IsSensor() || other.IsSensor())) return;
            const ColliderProxy& a = ColliderProxy::Of(*own);
            const ColliderProxy& b = ColliderProxy::Of(other);
            if (!IgnoreEachOther(a, b) && Overlaps(other, *own->GetShape(), mover.GetTransform()))
                found.emplace_back(a, b, Touch::Kind::Trigger);
        });
    }
}

void ContactFinder::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 normal = FromSolver(manifold.normal);
    if (IgnoreEachOther(ColliderProxy::Of(a), ColliderProxy::Of(b)) || SnagsOnSeam(a, b, normal) ||
        SnagsOnSeam(b, a, normal)) {
        return contact->SetEnabled(false);
    }

    const int count = contact->GetManifold()->pointCount;
    const float gap = *std::min_element(manifold.separations, manifold.separations + count);
    const bool passes = LetsThrough(a, b, normal, gap) || LetsThrough(b, a, -normal, gap);
    contact->SetEnabled(!passes);
    Touch& touch = found.emplace_back(ColliderProxy::Of(a), ColliderProxy::Of(b),
                                      passes ? Touch::Kind::Passing : Touch::Kind::Solid, normal);
    touch.pointCount = count;
    std::transform(manifold.points, manifold.points + count, touch.points.begin(), FromSolver);
}

bool ContactFinder::IgnoreEachOther(const ColliderProxy& a, const ColliderProxy& b) const {
    return ignoredBy[a.collider.node->layer.index].Has(b.collider.node->layer);
}

bool ContactFinder::LetsThrough(b2Fixture& platform, b2Fixture& visitor, Vec2 normal, float gap) const {
    const Node& node = *ColliderProxy::Of(platform).collider.node;
    const Ref<OneWayPlatform> oneWay = node.Get<OneWayPlatform>();
    if (!oneWay || !oneWay->IsRunning()) return false;
    const Vec2 up = node.ToWorld().yAxis.Normalized();
    if (Dot(normal, up) < kLeastUpwardShare) return true;

    // What is on its way through goes on until it has come out on top and stopped rising.
    const Touch* before = standing.Find({ColliderProxy::Of(platform), ColliderProxy::Of(visitor), {}});
    if (!before || before->kind != Touch::Kind::Passing) return false;
    const b2Vec2 velocity = visitor.GetBody()->GetLinearVelocity() - platform.GetBody()->GetLinearVelocity();
    return gap < -kSeamDepth || Dot(FromSolver(velocity), up) > 0;
}

}  // namespace ember
