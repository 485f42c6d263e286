#pragma once

#include <vector>

#include "engine/graphics/output/clipping.h"
#include "engine/graphics/renderer.h"

namespace ember {

struct View;

/// A line through a list of points: a rope, a rail, a ray.
class Line final : public Renderer {
public:
    std::vector<Vec2> points;
    /// The points are positions in the world, not in the node's space.
    bool inWorld = false;
    float width = 0.1f;
    /// A rim of this width on either side, in `outlineColor`.
    float outline = 0;
    Color outlineColor;
    /// The length of a dash and of the gap after it; none for an unbroken line.
    Vec2 dashes;

    static void Describe(Schema<Line>& schema);
    void Draw(Painter& painter) const override;
    Rect LocalBounds() const override;

private:
    std::vector<Vec2> LocalPoints() const;
};

/// Flat colour. Without `points` it fills its node's rectangle.
class Mesh final : public Renderer {
public:
    /// A fan: each two neighbours make a triangle with the first point.
    std::vector<Vec2> points;
    /// One for each point (a rectangle's run anticlockwise from the bottom left); the last serves for the
    /// rest.
    std::vector<Color> colors;

    static void Describe(Schema<Mesh>& schema);
    void Draw(Painter& painter) const override;
    Rect LocalBounds() const override;
};

/// An ellipse that fills its node's rectangle. It is not seen itself: it decides where renderers with
/// `masking` are.
class SpriteMask final : public Renderer {
public:
    void Draw(Painter&) const override {}
    Outline OutlineOn(const View& view) const;
};

}  // namespace ember
