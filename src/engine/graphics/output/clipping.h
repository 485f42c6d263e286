#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Masks and clipped views cut the geometry itself. That needs no stencil, and breaks no batch.

namespace ember {

struct Corner {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// Both are convex; an outline runs anticlockwise.
using Polygon = std::vector<Corner>;
using Outline = std::vector<Vec2>;

Outline OutlineOf(const Rect& rect);

/// The part of the polygon inside the outline. The pieces that lie outside are added to `outside`, if given.
Polygon ClipTo(Polygon polygon, const Outline& outline, std::vector<Polygon>* outside = nullptr);

}  // namespace ember
