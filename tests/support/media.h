#pragma once

#include <string>

#include "engine/graphics/art/bitmap.h"

namespace ember {

/// What a PNG file of that picture holds.
std::string PngBytes(const Bitmap& picture);
/// A picture of two halves side by side.
Bitmap TwoColours(Pixel left, Pixel right, int width = 8, int height = 4);
/// What an MP4 file holds whose header says that it lasts so long, in the short or the long form; it has no
/// pictures.
std::string MovieBytes(double seconds, bool isLongForm = false);

}  // namespace ember
