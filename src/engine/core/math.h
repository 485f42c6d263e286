#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ember {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) { return degrees * kPi / 180; }
constexpr float ToDegrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// A point or a direction; x runs right and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    float Length() const { return std::sqrt(x * x + y * y); }
    /// The same direction at length 1; the zero vector stays zero.
    Vec2 Normalized() const;
    /// Turned a quarter turn anticlockwise.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }
    Vec2 Rotated(float degrees) const;
    /// Degrees anticlockwise from the x axis, in -180..180.
    float Angle() const { return ToDegrees(std::atan2(y, x)); }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

/// The value `t` of the way from `a` to `b`; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// The shortest turn from one angle to another, in -180..180 degrees.
float AngleBetween(float from, float to);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);

/// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
/// `rate` is the spring's memory: keep it from one step to the next.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& rate, float smoothTime, float deltaTime);
float SmoothDamp(float current, float target, float& rate, float smoothTime, float deltaTime);

/// An axis-aligned rectangle, from its bottom-left to its top-right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    /// The point at `share` of the width and height: (0, 0) is `min`, (1, 1) is `max`.
    constexpr Vec2 At(Vec2 share) const { return min + Size() * share; }
    constexpr Rect Grown(float margin) const { return Around(Center(), Size() + Vec2{margin, margin} * 2); }
    constexpr bool Contains(Vec2 point) const { return Overlaps({point, point}); }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    /// What both cover; without size where they do not meet.
    constexpr Rect Intersection(const Rect& other) const {
        const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        return {
            low,
            {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
    }
    /// The smallest rectangle that holds this one and the point.
    constexpr Rect Including(Vec2 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y)},
                {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
};

/// Maps one space into another: where the unit axes and the origin land.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales first, then rotates, then moves.
    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    bool operator==(const Transform&) const = default;
    constexpr Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    constexpr Vec2 Point(Vec2 local) const { return origin + Direction(local); }
    /// The axis-aligned bounds of a mapped rectangle.
    Rect Bounds(const Rect& local) const;
    /// Applies `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    /// The way back. A transform that is squashed flat has none, and only its move is undone.
    Transform Inverse() const;

    /// Taken apart again; a mirrored transform shows as a negative x scale.
    float Rotation() const;
    Vec2 Scale() const;
    constexpr bool IsMirrored() const { return Cross(xAxis, yAxis) < 0; }
};

}  // namespace ember
