#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/graphics/art/bitmap.h"

struct _TTF_Font;

namespace ember {

/// A rasterised shape, with the place of its pixels around its origin (y up).
struct Raster {
    Bitmap bitmap;
    Rect bounds;
};

/// The game's typeface, from the file that the manifest's `font` names. Lengths are shares of the text's
/// size.
class Font {
public:
    static constexpr float kCapitalHeight = 0.7f;
    static constexpr float kLineHeight = 1.2f;

    static const Font& Get();

    float Advance(char32_t letter) const;
    /// In white, with its origin on the baseline, and thickened by `outline` pixels all round.
    Raster Rasterize(char32_t letter, int pixelSize, float outline) const;

private:
    Font();

    std::shared_ptr<_TTF_Font> face;
    mutable std::unordered_map<char32_t, float> advances;
};

}  // namespace ember
