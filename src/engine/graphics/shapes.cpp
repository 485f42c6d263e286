/*
 * Draws lines and flat fans of triangles, and gives masks their outline on the screen. Lines are
 * brought into the node's space first, both to draw and to measure them, then stroked whole or
 * dash by dash. A mask draws nothing; it only works out its ellipse for a given view.
 */
#include "engine/graphics/shapes.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"

namespace ember {
namespace {

constexpr int kMaskCorners = 40;

Rect BoundsOf(const std::vector<Vec2>& points) {
    // Starts at the first point, as an empty rectangle at the origin would stretch the bounds to
    // there.
    Rect bounds = points.empty() ? Rect{} : Rect{points[0], points[0]};
    for (const Vec2 point : points) bounds = bounds.Including(point);
    return bounds;
}

/// Each stretch gets a whole number of dashes, so that it starts and ends alike.
void StrokeDashed(Painter& painter, const std::vector<Vec2>& points, Vec2 dashes, float width, Color color) {
    const float period = dashes.x + dashes.y;
    if (period <= 0) return painter.Stroke(points, width, color);
    for (size_t i = 1; i < points.size(); ++i) {
        // A stretch of 10 with dashes of 2 and gaps of 1 holds 3.33 periods, so it gets 3 dashes,
        // stretched to about 2.22 each. Below half a period the count is 0, and the loop that
        // divides by it does not run.
        const int count = std::lround(Distance(points[i - 1], points[i]) / period);
        for (int dash = 0; dash < count; ++dash) {
            const auto at = [&](float side) {
                // Each dash sits in the middle of its share of the stretch, which leaves half a
                // gap at both ends. In the example above, the first runs from about 0.56 to 2.78.
                return Lerp(points[i - 1], points[i], (dash + 0.5f + side * dashes.x / period / 2) / count);
            };
            painter.Stroke(std::array{at(-1), at(1)}, width, color);
        }
    }
}

}  // namespace

void Line::Describe(Schema<Line>& schema) {
    schema.Include<Renderer>()
        .Field("points", &Line::points)
        .Field("inWorld", &Line::inWorld)
        .Field("width", &Line::width)
        .Field("outline", &Line::outline)
        .Field("outlineColor", &Line::outlineColor)
        .Field("dashes", &Line::dashes);
}

std::vector<Vec2> Line::LocalPoints() const {
    if (!inWorld) return points;
    const Transform toLocal = node->DrawnToWorld().Inverse();
    std::vector<Vec2> local;
    local.reserve(points.size());
    for (const Vec2 point : points) local.push_back(toLocal.Point(point));
    return local;
}

void Line::Draw(Painter& painter) const {
    const std::vector<Vec2> local = LocalPoints();
    // The rim keeps its own colour, and only fades with the line.
    painter.style.tint = Color().WithAlpha(painter.style.tint.a);
    // The rim is a wider stroke laid down first, so the line covers all but `outline` on either
    // side.
    if (outline > 0) StrokeDashed(painter, local, dashes, width + 2 * outline, outlineColor);
    // The tint has kept its alpha, so the colour goes in opaque and the tint fades both strokes
    // alike.
    StrokeDashed(painter, local, dashes, width, color.WithAlpha(1));
}

Rect Line::LocalBounds() const { return BoundsOf(LocalPoints()).Grown(width / 2 + outline); }

void Mesh::Describe(Schema<Mesh>& schema) {
    schema.Include<Renderer>().Field("points", &Mesh::points).Field("colors", &Mesh::colors);
}

void Mesh::Draw(Painter& painter) const {
    const std::vector<Vec2> fan = points.empty() ? OutlineOf(node->Area()) : points;
    const auto corner = [&](size_t i) {
        // The last colour repeats when there are fewer colours than points; without any, the
        // default colour is used.
        return Corner{fan[i], colors.empty() ? Color() : colors[std::min(i, colors.size() - 1)]};
    };
    // Four points give the triangles 0-1-2 and 0-2-3; fewer than three points draw nothing.
    for (size_t i = 2; i < fan.size(); ++i) painter.Fill(std::array{corner(0), corner(i - 1), corner(i)});
}

Rect Mesh::LocalBounds() const { return points.empty() ? node->Area() : BoundsOf(points); }

Outline SpriteMask::OutlineOn(const View& view) const {
    const Rect area = node->Area();
    // Takes the unit circle to the ellipse that fills the area: scaled by half its size, then
    // moved to its centre.
    const Transform toScreen =
        view.ToScreen() * node->DrawnToWorld() * Transform::From(area.Center(), 0, area.Size() / 2);
    // Mirroring reverses the way the corners run, so stepping backwards keeps the outline turning
    // the same way on the screen.
    const float step = (toScreen.IsMirrored() ? -360.0f : 360.0f) / kMaskCorners;
    Outline outline;
    for (int i = 0; i < kMaskCorners; ++i) outline.push_back(toScreen.Point(Vec2{1, 0}.Rotated(i * step)));
    return outline;
}

}  // namespace ember
