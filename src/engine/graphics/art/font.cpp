/*
 * Opens the game's typeface, measures its letters and draws them as white, thickened pixels.
 * Measuring happens at one fixed size and is cached per letter as a share of the text's size,
 * while drawing happens at the size asked for. Both go through the same face, so each sets its
 * size before using it.
 */
#include "engine/graphics/art/font.h"

#include <SDL_ttf.h>

#include "engine/data/assets.h"

namespace ember {
namespace {

/// Letters are measured this large, so that a text breaks and fits the same way in any window.
constexpr int kMeasuringSize = 512;
/// Thickened letters need more room than the typeface gives them.
constexpr float kLetterSpacing = 0.015f;

// True when the pixel and its four direct neighbours are fully opaque; places outside the glyph
// count as not solid.
bool IsDeepInside(const Bitmap& glyph, int x, int y) {
    const auto isSolid = [&](int u, int v) {
        return u >= 0 && v >= 0 && u < glyph.width && v < glyph.height && glyph.At(u, v).a == 255;
    };
    return isSolid(x, y) && isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
}

// Does no bounds check: the caller must leave a margin at least as wide as the radius, rounded
// down.
void StampDisc(Bitmap& target, int centerX, int centerY, float radius) {
    const int reach = std::max(0, static_cast<int>(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            std::uint8_t& alpha = target.At(centerX + x, centerY + y).a;
            // Fades over the last pixel: with radius 2.5, a pixel at distance 2 gets half cover,
            // 127. Overlapping discs keep the stronger value instead of adding up.
            if (alpha < 255) alpha = std::max<int>(alpha, 255 * Clamp01(radius - Vec2(x, y).Length()));
        }
    }
}

/// Rolls a round pen along the glyph's edge.
Bitmap Thickened(const Bitmap& glyph, float outline, int margin) {
    Bitmap result(glyph.width + 2 * margin, glyph.height + 2 * margin);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const float cover = glyph.At(x, y).a / 255.0f;
            // Inner pixels need only cover themselves, which radius 1 does, and this saves large
            // discs. Edge pixels add their own cover to the radius, which keeps the edge smooth.
            if (cover > 0)
                StampDisc(result, x + margin, y + margin, IsDeepInside(glyph, x, y) ? 1 : outline + cover);
        }
    }
    return result;
}

}  // namespace

Font::Font() {
    const Data& file = Assets::Manifest().Require("font");
    TTF_Init();
    // The face must close before the library quits.
    face.reset(TTF_OpenFont(file.Text().c_str(), kMeasuringSize), [](TTF_Font* font) {
        TTF_CloseFont(font);
        TTF_Quit();
    });
    if (!face) file.Fail("cannot open the font: {}", TTF_GetError());
    // Hinting would fit the outlines to the pixel grid differently at each size, and the measured
    // shares would not hold for all of them.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
}

const Font& Font::Get() {
    return Assets::Cached<Font>("", [] { return Font(); });
}

float Font::Advance(char32_t letter) const {
    const auto [entry, isNew] = advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_SetFontSize(face.get(), kMeasuringSize);
        TTF_GlyphMetrics32(face.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 256 at size 512 gives 0.5 + 0.015 = 0.515.
        entry->second = static_cast<float>(advance) / kMeasuringSize + kLetterSpacing;
    }
    return entry->second;
}

Raster Font::Rasterize(char32_t letter, int pixelSize, float outline) const {
    TTF_SetFontSize(face.get(), pixelSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face.get(), letter, &left, nullptr, nullptr, &top, nullptr);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face.get(), letter, {255, 255, 255, 255});
    const Bitmap glyph = surface ? Bitmap::Take(surface) : Bitmap();  // a letter without width has no surface

    // A disc reaches at most one pixel beyond the whole part of `outline`, so this leaves room for
    // it and a clear border.
    const int margin = static_cast<int>(outline) + 2;
    // With left -3, top 40, ascent 50 and a 30 by 60 glyph, the bounds run from (-3, -10) to (27,
    // 50) before the margin.
    const Vec2 topLeft(std::min(left, 0), std::max(top, TTF_FontAscent(face.get())));
    const Rect bounds{topLeft - Vec2(0, glyph.height), topLeft + Vec2(glyph.width, 0)};
    return {Thickened(glyph, outline, margin), bounds.Grown(margin)};
}

}  // namespace ember
