#pragma once

#include "engine/graphics/output/draw_list.h"

namespace ember {

/// Leaves out what a later opaque rectangle of plain colour hides: a polygon that lies wholly under one is
/// dropped, and an upright rectangle is cut back to the part that still shows. The frame looks the same, and
/// the pixels hidden behind the ground of a scene cost a software rasteriser nothing. `solidUv` is the spot
/// of plain white that solid fills sample on a textured page.
void LeaveOutHidden(DrawList::Pass& pass, Vec2 solidUv);

}  // namespace ember
