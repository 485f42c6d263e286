/*
 * Copies a batch and splits its large triangles with a stack of pieces still to be judged. A piece
 * that is small enough goes to the output; any other is halved at the middle of its longest side,
 * and both halves go back on the stack. Original vertices keep their places and new ones are added
 * behind them, so old indices stay valid.
 */
#include "engine/graphics/output/small_triangles.h"

#include <array>
#include <cmath>
#include <utility>

namespace ember {
namespace {

using Triangle = std::array<int, 3>;

float AreaOf(const std::vector<DrawList::Vertex>& vertices, const Triangle& corners) {
    const Vec2 a = vertices[corners[0]].position;
    return std::abs(Cross(vertices[corners[1]].position - a, vertices[corners[2]].position - a)) / 2;
}

// The sum is worked out as an int, so 255 and 255 do not overflow. Halves round up: 10 and 11 give
// 11.
std::uint8_t Middle(std::uint8_t a, std::uint8_t b) { return (a + b + 1) / 2; }

DrawList::Vertex Middle(const DrawList::Vertex& a, const DrawList::Vertex& b) {
    const Pixel color{Middle(a.color.r, b.color.r), Middle(a.color.g, b.color.g),
                      Middle(a.color.b, b.color.b), Middle(a.color.a, b.color.a)};
    return {(a.position + b.position) / 2, color, (a.uv + b.uv) / 2};
}

/// Turns the triangle so that its longest side runs from its first corner to its second.
Triangle LongestSideFirst(const std::vector<DrawList::Vertex>& vertices, Triangle corners) {
    const auto side = [&](int from) {
        return Distance(vertices[corners[from]].position, vertices[corners[(from + 1) % 3]].position);
    };
    // On a tie the earlier side wins. The corners are only rotated, so the triangle keeps its
    // winding.
    const int longest = side(0) >= side(1) ? (side(0) >= side(2) ? 0 : 2) : (side(1) >= side(2) ? 1 : 2);
    return {corners[longest], corners[(longest + 1) % 3], corners[(longest + 2) % 3]};
}

}  // namespace

// `maxArea` must be above 0 for the cutting to end. An area of 100 with a limit of 30 goes to 50
// and then 25, which makes four triangles. All pieces of one triangle come out before the next
// begins, so the drawing order holds.
DrawList::Batch WithSmallTriangles(const DrawList::Batch& batch, float maxArea) {
    DrawList::Batch cut{batch.texture, batch.isPixelExact, batch.vertices, {}};
    cut.indices.reserve(batch.indices.size());
    std::vector<Triangle> pending;
    for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
        pending.push_back({batch.indices[first], batch.indices[first + 1], batch.indices[first + 2]});
        while (!pending.empty()) {
            const Triangle corners = pending.back();
            pending.pop_back();
            if (AreaOf(cut.vertices, corners) <= maxArea) {
                cut.indices.insert(cut.indices.end(), corners.begin(), corners.end());
                continue;
            }
            const auto [a, b, c] = LongestSideFirst(cut.vertices, corners);
            const int middle = cut.vertices.size();
            cut.vertices.push_back(Middle(cut.vertices[a], cut.vertices[b]));
            pending.push_back({middle, b, c});
            pending.push_back({a, middle, c});
        }
    }
    return cut;
}

}  // namespace ember
