#pragma once

#include <compare>
#include <map>
#include <vector>

#include "engine/graphics/art/font.h"
#include "engine/graphics/output/draw_list.h"

namespace ember {

/// Packs whatever has been rasterised into a few large textures, so that a frame takes few draw calls.
class Atlas {
public:
    /// Names one raster: a picture at one size, say, or a letter at one size and outline.
    struct Key {
        const void* source;
        int variant[3];

        auto operator<=>(const Key&) const = default;
    };
    struct Region {
        TextureId page;
        /// Texture coordinates of the bottom-left and the top-right corner.
        Rect uv;
        /// As the raster gave them.
        Rect bounds;
    };

    /// Starts afresh when the screen has changed, or when rasters of the past have taken up another page.
    void BeginFrame(Vec2 screenSize);
    /// What has to reach the textures before this frame is drawn.
    std::vector<DrawList::Upload> EndFrame();
    void Clear();
    /// Whether rasters have been added to a page that the first frame after the last clearing did not need.
    bool HasSpilled() const { return pagesNeeded != 0 && pageBottoms.size() > pagesNeeded; }

    /// `rasterize()` gives the `Raster` if it is not there yet.
    template <class Rasterize>
    const Region& Get(const Key& key, Rasterize rasterize) {
        const auto known = regions.find(key);
        return known != regions.end() ? known->second : regions[key] = Insert(rasterize());
    }

    int PageSide() const { return side; }
    /// The largest width and height of a raster.
    int MaxSide() const { return side - 2 * kSolidSide; }
    /// A solid white spot, in the same place on every page.
    Vec2 SolidUv() const { return Vec2{kSolidSide / 2.0f, kSolidSide / 2.0f} / side; }

private:
    static constexpr int kSolidSide = 4;

    /// A row of a page, which fills from the left.
    struct Shelf {
        TextureId page;
        int top;
        int height;
        int used;
    };

    Region Insert(const Raster& raster);
    Shelf& ShelfFor(int width, int height);
    void AddPage();

    std::map<Key, Region> regions;
    std::vector<Shelf> shelves;
    /// For each page, where its next shelf would start.
    std::vector<int> pageBottoms;
    std::vector<DrawList::Upload> uploads;
    Vec2 screen;
    int side = 0;
    /// How many pages the first frame after the last clearing took; 0 until then.
    size_t pagesNeeded = 0;
};

}  // namespace ember
