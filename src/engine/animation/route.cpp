/*
 * Measures a chain of straight pieces and finds points along it by distance. A curve is first cut
 * into such pieces, so both kinds share the constructor and At. `distances` runs parallel to
 * `corners` and starts with 0.
 */
#include "engine/animation/route.h"

namespace ember {
namespace {

/// So many straight pieces between two points pass for a curve.
constexpr int kPiecesPerSpan = 24;

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    // The coefficients of t squared and t cubed, both doubled; the `t / 2` below halves them
    // again.
    const Vec2 square = before * 2 - from * 5 + to * 4 - after;
    const Vec2 cube = (from - to) * 3 + after - before;
    return from + (to - before + (square + cube * t) * t) * (t / 2);
}

}  // namespace

Route::Route(std::vector<Vec2> points) : corners(std::move(points)), distances{0} {
    const auto [repeatsFrom, end] = std::ranges::unique(corners);
    // Without neighbouring repeats each piece has a length, so `distances` rises and At has a
    // direction to follow.
    corners.erase(repeatsFrom, end);
    for (size_t i = 1; i < corners.size(); ++i)
        distances.push_back(distances.back() + Distance(corners[i - 1], corners[i]));
}

Route Route::Curved(const std::vector<Vec2>& points) {
    std::vector<Vec2> corners;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[i + 1];
        // The ends have no outer neighbour, so one is mirrored: from 0 to 10 it is -10 before and
        // 20 after.
        const Vec2 before = i > 0 ? points[i - 1] : from * 2 - to;
        const Vec2 after = i + 2 < points.size() ? points[i + 2] : to * 2 - from;
        for (int piece = 0; piece < kPiecesPerSpan; ++piece)
            corners.push_back(
                CatmullRom(before, from, to, after, static_cast<float>(piece) / kPiecesPerSpan));
    }
    // Each span stops short of its end, which the next span supplies; the last point has to be
    // added.
    corners.push_back(points.back());
    return Route(std::move(corners));
}

Vec2 Route::At(float share) const {
    if (share == 1 || corners.size() == 1) return corners.back();
    const float distance = share * Length();
    // The search leaves out the first and last entries, so `to` stays between 1 and the last
    // corner. Shares below 0 or above 1 thus extend the first or last piece.
    const size_t to =
        std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    return corners[to - 1] + (corners[to] - corners[to - 1]).Normalized() * (distance - distances[to - 1]);
}

}  // namespace ember
