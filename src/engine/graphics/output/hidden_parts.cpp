/*
 * Walks a pass from its last polygon back to its first, with a list of the large opaque rectangles
 * met so far, which are all drawn later than the polygon at hand. Each polygon is tested against
 * that list, then dropped, cut back or left alone, and may join the list itself. A dropped polygon
 * loses only its indices; its vertices stay. At the end, neighbouring batches that now match are
 * joined.
 */
#include "engine/graphics/output/hidden_parts.h"

#include <algorithm>
#include <array>
#include <span>

namespace ember {
namespace {

using Vertex = DrawList::Vertex;

/// A cover smaller than this share of the pass is not worth looking for under.
constexpr float kLeastCoverShare = 1.0f / 50;

/// One polygon of a batch: a fan of triangles over vertices that follow one another.
struct Fan {
    size_t firstIndex;
    size_t indexCount;
    int firstVertex;
    int vertexCount;
};

// Starts a new fan wherever the first index of a triangle changes. For a quad, 0 1 2 and 0 2 3
// give six indices, and a vertex count that starts at 2 and ends at 4. The vertices of a fan must
// lie side by side, as `Painter::Append` writes them. `WithSmallTriangles` breaks that order, so
// it can only run after this.
std::vector<Fan> FansOf(const DrawList::Batch& batch) {
    std::vector<Fan> fans;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        if (fans.empty() || batch.indices[i] != fans.back().firstVertex)
            fans.push_back({i, 0, batch.indices[i], 2});
        fans.back().indexCount += 3;
        ++fans.back().vertexCount;
    }
    return fans;
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
    return bounds;
}

bool Covers(const Rect& cover, const Rect& area) {
    return cover.min.x <= area.min.x && cover.min.y <= area.min.y && cover.max.x >= area.max.x &&
           cover.max.y >= area.max.y;
}

/// Which corner of its bounds each corner of an upright rectangle is: bit 0 for the right, bit 1 for the
/// bottom. Empty for any other polygon.
std::vector<int> CornersOf(std::span<const Vertex> corners, const Rect& bounds) {
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    if (corners.size() != 4 || bounds.Size().x <= 0 || bounds.Size().y <= 0) return {};
    std::vector<int> places;
    for (const Vertex& corner : corners) {
        const Vec2 point = corner.position;
        const bool isRight = same(point.x, bounds.max.x), isBottom = same(point.y, bounds.max.y);
        if (!isRight && !same(point.x, bounds.min.x)) return {};
        if (!isBottom && !same(point.y, bounds.min.y)) return {};
        places.push_back(int(isRight) | int(isBottom) << 1);
    }
    // Two vertices in one place leave another place empty, so all four corners must be there.
    std::vector<int> sorted = places;
    std::ranges::sort(sorted);
    return sorted == std::vector<int>{0, 1, 2, 3} ? places : std::vector<int>{};
}

Vertex Blend(const std::array<Vertex, 4>& at, Vec2 share) {
    const auto mix = [&](auto pick) {
        return Lerp(Lerp(pick(at[0]), pick(at[1]), share.x), Lerp(pick(at[2]), pick(at[3]), share.x),
                    share.y);
    };
    const auto channel = [&](std::uint8_t Pixel::*part) {
        return static_cast<std::uint8_t>(
            std::lround(mix([&](const Vertex& vertex) { return float(vertex.color.*part); })));
    };
    return {mix([](const Vertex& vertex) { return vertex.position; }),
            {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)},
            mix([](const Vertex& vertex) { return vertex.uv; })};
}

/// Cuts an upright rectangle back to `kept`, and shares out its colours and texture places as the renderer
/// would.
void CutTo(std::span<Vertex> corners, const std::vector<int>& places, const Rect& whole, const Rect& kept) {
    std::array<Vertex, 4> at;
    // Copied out first, as the loop below overwrites the corners it blends from.
    for (size_t i = 0; i < corners.size(); ++i) at[places[i]] = corners[i];
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 point{places[i] & 1 ? kept.max.x : kept.min.x, places[i] & 2 ? kept.max.y : kept.min.y};
        // With `whole` from x 0 to 100 and `kept` from 25, a left corner has a share of 0.25, so a
        // texture place that ran from 0 to 1 now starts at 0.25.
        corners[i] = Blend(at, (point - whole.min) / whole.Size());
    }
}

/// Takes off whatever side of `shown` a cover lies across; false once a cover hides all of it.
bool TrimUnder(Rect& shown, const Rect& cover, bool canCut) {
    if (Covers(cover, shown)) return false;
    if (!canCut) return true;
    // With `shown` from y 0 to 100, a cover across its width from -5 to 30 moves the top to 30.
    // One from 40 to 60 would leave two pieces, so nothing is cut.
    if (cover.min.x <= shown.min.x && cover.max.x >= shown.max.x) {
        if (cover.min.y <= shown.min.y && cover.max.y > shown.min.y) shown.min.y = cover.max.y;
        else if (cover.max.y >= shown.max.y && cover.min.y < shown.max.y) shown.max.y = cover.min.y;
    } else if (cover.min.y <= shown.min.y && cover.max.y >= shown.max.y) {
        if (cover.min.x <= shown.min.x && cover.max.x > shown.min.x) shown.min.x = cover.max.x;
        else if (cover.max.x >= shown.max.x && cover.min.x < shown.max.x) shown.max.x = cover.min.x;
    }
    return true;
}

/// Cuts the polygon back to what the covers leave of it; false if they hide it all.
bool ShowsPast(std::span<Vertex> corners, const std::vector<Rect>& covers) {
    const Rect bounds = BoundsOf(corners);
    const std::vector<int> places = CornersOf(corners, bounds);
    Rect shown = bounds;
    // Goes round again after a cut, since a cover that was too narrow before may span what is
    // left. The area only shrinks, so this ends.
    for (Rect before; before != shown;) {
        before = shown;
        for (const Rect& cover : covers) {
            if (!TrimUnder(shown, cover, !places.empty())) return false;
        }
    }
    if (shown != bounds) CutTo(corners, places, bounds, shown);
    return true;
}

// Camera targets have ids below 0 and do not count as solid, whatever their corners say. On an
// atlas page every corner must sample the one solid spot.
bool IsOpaqueFill(const DrawList::Batch& batch, std::span<const Vertex> corners, Vec2 solidUv) {
    const bool isSolid = batch.texture == kUntextured ||
                         (batch.texture >= 0 && std::ranges::all_of(corners, [&](const Vertex& corner) {
                              return corner.uv == solidUv;
                          }));
    return isSolid &&
           std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 255; });
}

/// Joins the batches that meet once those between them have gone.
void JoinNeighbours(std::vector<DrawList::Batch>& batches) {
    std::erase_if(batches, [](const DrawList::Batch& batch) { return batch.indices.empty(); });
    for (size_t i = 1; i < batches.size();) {
        DrawList::Batch &before = batches[i - 1], &batch = batches[i];
        if (before.texture != batch.texture || before.isPixelExact != batch.isPixelExact) {
            ++i;
            continue;
        }
        const int offset = before.vertices.size();
        before.vertices.insert(before.vertices.end(), batch.vertices.begin(), batch.vertices.end());
        // Index 2 of a batch that lands behind 8 vertices becomes 10.
        for (const int index : batch.indices) before.indices.push_back(index + offset);
        // `i` stays put, so that the next batch is compared with the grown one.
        batches.erase(batches.begin() + i);
    }
}

}  // namespace

void LeaveOutHidden(DrawList::Pass& pass, Vec2 solidUv) {
    // For a pass of 1280 by 720 this is about 18432 square pixels.
    const float leastCover = kLeastCoverShare * pass.size.x * pass.size.y;
    std::vector<Rect> covers;
    for (auto batch = pass.batches.rbegin(); batch != pass.batches.rend(); ++batch) {
        const std::vector<Fan> fans = FansOf(*batch);
        std::vector<bool> isShown(fans.size());
        for (size_t i = fans.size(); i-- > 0;) {
            const std::span corners(batch->vertices.data() + fans[i].firstVertex, fans[i].vertexCount);
            // Comes before the polygon can join the covers, or it would hide itself.
            isShown[i] = ShowsPast(corners, covers);
            // Measured after the cut, so that the cover claims only what the polygon still paints.
            const Rect bounds = BoundsOf(corners);
            const Vec2 size = bounds.Size();
            if (isShown[i] && size.x * size.y >= leastCover && !CornersOf(corners, bounds).empty() &&
                IsOpaqueFill(*batch, corners, solidUv))
                covers.push_back(bounds);
        }
        std::vector<int> shown;
        // Runs forwards again, to keep the surviving polygons in drawing order.
        for (size_t i = 0; i < fans.size(); ++i) {
            const auto first = batch->indices.begin() + fans[i].firstIndex;
            if (isShown[i]) shown.insert(shown.end(), first, first + fans[i].indexCount);
        }
        batch->indices = std::move(shown);
    }
    // Has to wait for the end of the loop, whose iterators would not outlive the erasing of
    // batches.
    JoinNeighbours(pass.batches);
}

}  // namespace ember
