#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/art/bitmap.h"

namespace ember {

/// Atlas pages count up from 0; the targets of cameras count down from -1.
using TextureId = int;
/// Plain colour, with no texture to sample.
inline constexpr TextureId kUntextured = std::numeric_limits<TextureId>::min();

/// A frame as plain data: what to copy into textures, and the textured triangles to draw, back to front.
struct DrawList {
    struct Vertex {
        /// In pixels from the top left.
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };
    /// One draw call.
    struct Batch {
        TextureId texture;
        /// Every triangle in it maps one texel to one whole pixel, so the nearest texel may stand for a
        /// blend.
        bool isPixelExact = false;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    /// What one camera sees. The last pass goes to the screen, and has no target.
    struct Pass {
        TextureId target = 0;
        Vec2 size;
        Color background;
        std::vector<Batch> batches;
    };
    struct Upload {
        TextureId page;
        int pageSide;
        int x;
        int y;
        Bitmap bitmap;
    };

    std::vector<Upload> uploads;
    std::vector<Pass> passes;

    int DrawCalls() const {
        int calls = 0;
        for (const Pass& pass : passes) calls += pass.batches.size();
        return calls;
    }
};

}  // namespace ember
