#pragma once

#include "engine/graphics/output/draw_list.h"

namespace ember {

/// The same picture, with every triangle whose area in square pixels exceeds `maxArea` cut in halves across
/// its longest side until none does. Colours and texture places are shared out along the cuts as the renderer
/// would.
DrawList::Batch WithSmallTriangles(const DrawList::Batch& batch, float maxArea);

}  // namespace ember
