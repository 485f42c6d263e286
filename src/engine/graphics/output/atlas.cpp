/*
 * Places rasters on shelves, the rows of square pages, and queues each as an upload until the
 * frame ends. The page count of the first frame after a clearing is the measure: once there are
 * more pages, the next `BeginFrame` starts over.
 */
#include "engine/graphics/output/atlas.h"

#include <algorithm>
#include <utility>

namespace ember {
namespace {

/// With its outermost pixels repeated all round, so that filtering never reaches a neighbour and tiles meet
/// cleanly.
Bitmap Bordered(const Bitmap& bitmap) {
    Bitmap result(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < result.height; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        for (int x = 0; x < result.width; ++x)
            result.At(x, y) = bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), row);
    }
    return result;
}

}  // namespace

void Atlas::BeginFrame(Vec2 screenSize) {
    if (screenSize != screen || pageBottoms.size() > pagesNeeded) Clear();
    // `Clear` resets the screen and the side too, so both are set after it.
    screen = screenSize;
    // 1280 by 720 stays below the limit and gets 2048; 1920 by 1080 gets 4096.
    side = screen.x * screen.y <= 1600 * 800 ? 2048 : 4096;
    if (pageBottoms.empty()) AddPage();
}

std::vector<DrawList::Upload> Atlas::EndFrame() {
    if (pagesNeeded == 0) pagesNeeded = pageBottoms.size();
    return std::exchange(uploads, {});
}

void Atlas::Clear() { *this = {}; }

Atlas::Region Atlas::Insert(const Raster& raster) {
    Bitmap bordered = Bordered(raster.bitmap);
    Shelf& shelf = ShelfFor(bordered.width, bordered.height);
    const int left = std::exchange(shelf.used, shelf.used + bordered.width);
    const Vec2 topLeft(left + 1, shelf.top + 1);
    // Rows of a page run downwards, so the bottom left has the larger v. The border is left out:
    // 10 by 6 pixels at left 0 and top 4 span 1 to 11 across and 5 to 11 down.
    const Rect uv{(topLeft + Vec2(0, raster.bitmap.height)) / side,
                  (topLeft + Vec2(raster.bitmap.width, 0)) / side};
    uploads.push_back({shelf.page, side, left, shelf.top, std::move(bordered)});
    return {shelf.page, uv, raster.bounds};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    const auto shelfUpTo = [&](int maxHeight) {
        return std::ranges::find_if(shelves, [&](const Shelf& shelf) {
            return shelf.used + width <= side && height <= shelf.height && shelf.height <= maxHeight;
        });
    };
    // A shelf much taller than the raster would waste space: a height of 20 accepts shelves up to
    // 38, or else opens one of 24.
    if (const auto snug = shelfUpTo(height * 3 / 2 + 8); snug != shelves.end()) return *snug;
    const int newHeight = std::min((height + 7) / 8 * 8, side - kSolidSide);
    if (pageBottoms.back() + newHeight > side) {
        // Before a new page is opened, any shelf with room will do, however tall.
        if (const auto roomy = shelfUpTo(side); roomy != shelves.end()) return *roomy;
        AddPage();
    }
    const int top = std::exchange(pageBottoms.back(), pageBottoms.back() + newHeight);
    return shelves.emplace_back(Shelf{static_cast<TextureId>(pageBottoms.size() - 1), top, newHeight, 0});
}

void Atlas::AddPage() {
    Bitmap solid(kSolidSide, kSolidSide);
    std::ranges::fill(solid.pixels, Pixel::From({}));
    // The page's id is its index, so it is read before the page is added.
    uploads.push_back({static_cast<TextureId>(pageBottoms.size()), side, 0, 0, std::move(solid)});
    pageBottoms.push_back(kSolidSide);
}

}  // namespace ember
