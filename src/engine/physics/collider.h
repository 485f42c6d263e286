#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/body.h"

namespace ember {

class ColliderProxy;

/// One convex part of a collider: a polygon, or a circle around a single point.
struct ConvexPiece {
    std::vector<Vec2> points;
    float radius = 0;
};

/// A shape that blocks bodies or, as a trigger, only notices them. It follows its node's pose and scale, and
/// is switched with `SetEnabled`.
class Collider : public Component {
public:
    // These three are read when the collider is switched on.
    bool trigger = false;
    float friction = 0.4f;
    /// The share of its speed that a body keeps when it rebounds.
    float bounce = 0;

    Collider();
    ~Collider() override;
    static void Describe(Schema<Collider>& schema);

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 next) { Reshape(offset, next); }
    /// The smallest rectangle around it, in the world.
    Rect Bounds() const;
    /// The nearest enabled body at or above its node; null for a part of the scenery.
    Ref<Body> GetBody() const;
    bool HasTag(std::string_view tag) const { return node->HasTag(tag); }

protected:
    void Reshape(Vec2& measure, Vec2 next);
    void OnLoad() override { node->ReportMoves(); }

private:
    friend class ColliderProxy;
    friend class Simulation;

    /// Its shape, with `place` mapping the space around its offset.
    virtual std::vector<ConvexPiece> Pieces(const Transform& place) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;

    Vec2 offset;
    /// Present while it runs.
    std::unique_ptr<ColliderProxy> proxy;
};

/// Two solid colliders in touch, as one of them sees it. Valid only during the hook.
struct Collision {
    Collider& other;
    /// One or two places in the world; none at an exit.
    std::span<const Vec2> points;
    /// Points towards the receiver: up, for a hero on the floor.
    Vec2 normal;
    /// False while one passes through the other, a one-way platform.
    bool isEnabled = true;
};

/// Makes the colliders of its node solid only for what comes from above, as the node sees it. While it is
/// disabled they are solid all round.
class OneWayPlatform final : public Component {};

}  // namespace ember
