#pragma once

#include <vector>

#include "engine/core/math.h"

namespace ember {

/// A way through points, measured so that it can be travelled at an even speed.
class Route {
public:
    /// Both need at least one point.
    static Route Straight(std::vector<Vec2> points) { return Route(std::move(points)); }
    static Route Curved(const std::vector<Vec2>& points);

    float Length() const { return distances.back(); }
    /// The point at a share of the length. Outside 0..1 it runs straight on.
    Vec2 At(float share) const;

private:
    explicit Route(std::vector<Vec2> points);

    std::vector<Vec2> corners;
    /// From the start to each corner.
    std::vector<float> distances;
};

}  // namespace ember
