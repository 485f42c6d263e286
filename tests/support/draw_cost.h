/*
 * Sums the triangle areas of the last pass and divides by that pass's size, so overlapping
 * triangles count again.
 */
#pragma once

#include "engine/graphics/graphics.h"

namespace ember {

/// How many times over a frame paints the screen.
inline float ScreensPainted(const DrawList& list = Graphics::Draw()) {
    const DrawList::Pass& pass = list.passes.back();
    float area = 0;
    for (const DrawList::Batch& batch : pass.batches) {
        const auto at = [&](size_t i) { return batch.vertices[batch.indices[i]].position; };
        for (size_t i = 0; i < batch.indices.size(); i += 3)
            area += std::abs(Cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2;
    }
    // Two triangles over a whole 1280x720 pass give 921600 / 1280 / 720 = 1.
    return area / pass.size.x / pass.size.y;
}

}  // namespace ember
