/*
 * Cuts convex polygons along the edges of a convex outline, one edge at a time, and blends colour
 * and texture place at each cut.
 */
#include "engine/graphics/output/clipping.h"

#include <algorithm>

namespace ember {
namespace {

/// The part of the polygon to the left of the line from `from` to `to`.
Polygon LeftOf(const Polygon& polygon, Vec2 from, Vec2 to) {
    const auto side = [&](const Corner& corner) { return Cross(to - from, corner.position - from); };
    Polygon part;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        if (side(a) > 0) part.push_back(a);
        if ((side(a) > 0) == (side(b) > 0)) continue;
        // The corners lie on different sides, so the divisor is never zero. Sides of 3 and -1 put
        // the cut at 0.75 of the way.
        const float t = side(a) / (side(a) - side(b));
        part.push_back({Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)});
    }
    return part;
}

}  // namespace

Outline OutlineOf(const Rect& rect) { return {rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})}; }

Polygon ClipTo(Polygon polygon, const Outline& outline, std::vector<Polygon>* outside) {
    for (size_t i = 0; i < outline.size() && !polygon.empty(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        if (outside) {
            // Only what the earlier edges left is split here, so the outside pieces do not
            // overlap.
            if (Polygon rest = LeftOf(polygon, to, from); !rest.empty()) outside->push_back(std::move(rest));
        }
        polygon = LeftOf(polygon, from, to);
    }
    return polygon;
}

}  // namespace ember
