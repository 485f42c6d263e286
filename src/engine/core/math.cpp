/*
 * Does the vector, smoothing and transform arithmetic that needs more than a line or two. Rotation
 * goes through `Transform`, whose two axes carry turn, scale and mirroring together, and the
 * scalar `SmoothDamp` runs the planar one along x.
 */
#include "engine/core/math.h"

namespace ember {

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 0 ? *this / length : Vec2{};
}

Vec2 Vec2::Rotated(float degrees) const { return Transform::From({}, degrees).Direction(*this); }

// `remainder` takes off the nearest whole number of turns: from 350 to 10 the difference is -340,
// which becomes 20.
float AngleBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + std::copysign(1.0f, target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    if (Distance(current, target) <= maxStep) return target;
    return current + (target - current).Normalized() * maxStep;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& rate, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // The floor keeps a smooth time of zero from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec2 gap = current - target;
    // This is the exact solution of the spring over the step, not an estimate, so a long
    // `deltaTime` stays stable.
    const Vec2 drift = (rate + gap * stiffness) * deltaTime;
    const Vec2 nextGap = (gap + drift) * decay;
    // A gap that has vanished or turned by at least a right angle has reached or passed the
    // target, so the step lands on it and drops the speed.
    if (Dot(gap, nextGap) <= 0) {
        rate = {};
        return target;
    }
    rate = (rate - drift * stiffness) * decay;
    return target + nextGap;
}

float SmoothDamp(float current, float target, float& rate, float smoothTime, float deltaTime) {
    Vec2 planeRate{rate, 0};
    const Vec2 next = SmoothDamp(Vec2{current, 0}, Vec2{target, 0}, planeRate, smoothTime, deltaTime);
    rate = planeRate.x;
    return next.x;
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    const float radians = ToRadians(degrees);
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(radians), std::sin(radians)};
    return {right * scale.x, right.Perpendicular() * scale.y, position};
}

Rect Transform::Bounds(const Rect& local) const {
    // A 4 by 2 rectangle turned by 90 degrees has a width of (0, 4) and a height of (-2, 0), so
    // its bounds are 2 by 4.
    const Vec2 width = xAxis * local.Size().x;
    const Vec2 height = yAxis * local.Size().y;
    return Rect::Around(Point(local.Center()),
                        {std::abs(width.x) + std::abs(height.x), std::abs(width.y) + std::abs(height.y)});
}

Transform Transform::Inverse() const {
    const float area = Cross(xAxis, yAxis);
    if (std::abs(area) < 1e-20f) return From(-origin);
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    // The inverse axes must be ready first, because the move is undone in the local space that
    // they lead to.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

// Mirroring is read as a flipped x axis, so a transform made with only a negative y scale comes
// back as a half turn with a negative x scale.
float Transform::Rotation() const { return (IsMirrored() ? -xAxis : xAxis).Angle(); }

Vec2 Transform::Scale() const { return {IsMirrored() ? -xAxis.Length() : xAxis.Length(), yAxis.Length()}; }

}  // namespace ember
