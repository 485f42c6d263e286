#pragma once

#include "engine/physics/collider.h"

namespace ember {

/// A rectangle around the offset.
class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return size; }
    /// Cheap enough for every frame, and what touches the box stays in touch.
    void SetSize(Vec2 next) { Reshape(size, next); }

private:
    std::vector<ConvexPiece> Pieces(const Transform& place) const override;

    Vec2 size{1, 1};
    /// How much is cut off each corner, along both sides.
    float chamfer = 0;
};

/// A circle around the offset. It stays round, and takes the larger of its node's two scales.
class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

private:
    std::vector<ConvexPiece> Pieces(const Transform& place) const override;

    float radius = 0.5f;
};

/// A rectangle whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    /// The round ends included.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 next) { Reshape(size, next); }

private:
    std::vector<ConvexPiece> Pieces(const Transform& place) const override;

    Vec2 size{0.5f, 1};
};

/// A convex outline of three to eight points.
class PolygonCollider final : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

private:
    void OnLoad() override;
    std::vector<ConvexPiece> Pieces(const Transform& place) const override;

    std::vector<Vec2> points;
};

}  // namespace ember
