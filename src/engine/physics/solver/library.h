#pragma once

// The one place that includes Box2D. Nothing outside engine/physics includes a header of this folder.

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace ember {

inline b2Vec2 ToSolver(Vec2 vector) { return {vector.x, vector.y}; }

inline Vec2 FromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }

/// A body without shapes, where the node is.
inline b2Body* CreateBodyAt(b2World& world, const Transform& pose) {
    b2BodyDef definition;
    definition.position = ToSolver(pose.origin);
    definition.angle = ToRadians(pose.Rotation());
    return world.CreateBody(&definition);
}

/// The body's angle goes on counting whole turns, because hinges measure by it.
inline void Teleport(b2Body& body, const Transform& pose) {
    const float turn = AngleBetween(ToDegrees(body.GetAngle()), pose.Rotation());
    body.SetTransform(ToSolver(pose.origin), body.GetAngle() + ToRadians(turn));
}

inline bool Overlaps(const b2Fixture& fixture, const b2Shape& shape, const b2Transform& place) {
    return b2TestOverlap(fixture.GetShape(), 0, &shape, 0, fixture.GetBody()->GetTransform(), place);
}

/// Calls `visit(fixture)` on all that may lie in the area.
template <class Visitor>
void VisitFixtures(const b2World& world, const b2AABB& area, Visitor visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visitor& visitor) : visit(visitor) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visitor& visit;
    } query(visit);
    world.QueryAABB(&query, area);
}

}  // namespace ember
