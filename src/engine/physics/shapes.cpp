/*
 * Turns the measures of each kind of collider into convex pieces, placed by the transform that
 * ColliderProxy hands in. A piece is either an outline of corners or a single point with a radius;
 * a capsule needs three of them, the others one. Polygon outlines are checked at load, before any
 * pieces are made from them.
 */
#include "engine/physics/shapes.h"

namespace ember {
namespace {

// A Box2D polygon holds 8 corners by default, and a box with cut corners uses all of them.
constexpr size_t kMaxPolygonPoints = 8;

ConvexPiece Polygon(const Transform& place, std::vector<Vec2> points) {
    for (Vec2& point : points) point = place.Point(point);
    return {std::move(points)};
}

// The sign of a size does not matter: (-2, 4) gives (1, 2).
Vec2 HalfOf(Vec2 size) { return Vec2{std::abs(size.x), std::abs(size.y)} / 2; }

ConvexPiece Rectangle(const Transform& place, Vec2 half) {
    return Polygon(place, {-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

/// The whole outline lies to one side of each edge.
bool IsConvex(const std::vector<Vec2>& points) {
    constexpr float kRounding = 1e-5f;
    bool hasLeft = false;
    bool hasRight = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 edge = points[(i + 1) % points.size()] - points[i];
        for (const Vec2 point : points) {
            hasLeft |= Cross(edge, point - points[i]) > kRounding;
            hasRight |= Cross(edge, point - points[i]) < -kRounding;
        }
    }
    // Either winding passes, as only one flag is set. An outline with points on both sides of its
    // edges sets both flags, and fewer than three points or a straight line sets neither, so all
    // of these are refused.
    return hasLeft != hasRight;
}

}  // namespace

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Include<Collider>().Field("size", &BoxCollider::size).Field("chamfer", &BoxCollider::chamfer);
}

std::vector<ConvexPiece> BoxCollider::Pieces(const Transform& place) const {
    if (chamfer <= 0) return {Rectangle(place, HalfOf(size))};
    const auto [x, y] = HalfOf(size);
    // A cut ends at the middle of the shorter side: size (2, 1) with chamfer 0.8 has a half size
    // of (1, 0.5) and a cut of 0.5. Corners then coincide, and ToPolygon merges them.
    const float cut = std::min({chamfer, x, y});
    return {Polygon(place, {{x - cut, -y},
                            {x, cut - y},
                            {x, y - cut},
                            {x - cut, y},  //
                            {cut - x, y},
                            {-x, y - cut},
                            {-x, cut - y},
                            {cut - x, -y}})};
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Include<Collider>().Field("radius", &CircleCollider::radius);
}

std::vector<ConvexPiece> CircleCollider::Pieces(const Transform& place) const {
    return {{{place.origin}, radius * std::max(place.xAxis.Length(), place.yAxis.Length())}};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Include<Collider>().Field("size", &CapsuleCollider::size);
}

std::vector<ConvexPiece> CapsuleCollider::Pieces(const Transform& place) const {
    // The scale goes into the measures, so that the ends stay round.
    const Transform unscaled = Transform::From(place.origin, place.Rotation());
    const Vec2 half = HalfOf(size * place.Scale());
    // Size (0.5, 1) at scale 1 gives a radius of 0.25 and an end of (0, 0.25), so the circles sit
    // at y 0.25 and -0.25 with a rectangle 0.5 high between them. With equal sides the rectangle
    // is flat, and ToPolygon drops it.
    const float radius = std::min(half.x, half.y);
    const Vec2 end = half - Vec2{radius, radius};
    return {{{unscaled.Point(end)}, radius},
            {{unscaled.Point(-end)}, radius},
            Rectangle(unscaled, end.x > 0 ? Vec2{end.x, radius} : Vec2{radius, end.y})};
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Include<Collider>().Field("points", &PolygonCollider::points);
}

void PolygonCollider::OnLoad() {
    // Only the upper bound needs a test of its own, since IsConvex turns down fewer than three
    // points.
    if (points.size() > kMaxPolygonPoints || !IsConvex(points))
        throw Fault("the points must make a convex outline with 3 to {} corners", kMaxPolygonPoints);
    Collider::OnLoad();
}

std::vector<ConvexPiece> PolygonCollider::Pieces(const Transform& place) const {
    return {Polygon(place, points)};
}

}  // namespace ember
