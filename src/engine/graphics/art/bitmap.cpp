/*
 * Brings pictures from SVG text, encoded files and SDL surfaces into one RGBA pixel layout, and
 * shrinks or saves them. Loading ends in `Take`, which owns the surface and converts its format;
 * SVG pictures then have their faint pixels mended.
 */
#include "engine/graphics/art/bitmap.h"

#include <SDL_image.h>

#include <memory>

#include "engine/core/fault.h"
#include "engine/core/math.h"

namespace ember {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }

/// The rasteriser rounds the colour of nearly clear pixels towards black, and filtering would show that as
/// dark specks along pale edges. They, and the clear pixels around them, take that of their most solid
/// neighbour.
void MendFaintPixels(Bitmap& bitmap) {
    // An alpha, out of 255, below which a pixel's colour is not relied on.
    constexpr int kFaint = 12;
    const auto around = [&](int x, int y, auto visit) {
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column)
                visit(bitmap.At(column, row));
        }
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Only colours change in this pass, never alphas, so which neighbour is the most solid
            // does not depend on pixels mended earlier.
            Pixel best = bitmap.At(x, y);
            if (best.a == 0 || best.a >= kFaint) continue;
            around(x, y, [&](Pixel pixel) { best = pixel.a > best.a ? pixel : best; });
            around(x, y, [&](Pixel& pixel) {
                // With a best alpha of 200, pixels below 12 take its colour; with a best of 8,
                // only those below 8 do. Each keeps its own alpha.
                if (pixel.a < std::min<int>(kFaint, best.a)) pixel = {best.r, best.g, best.b, pixel.a};
            });
        }
    }
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Rounds to the nearest byte: a share of 0.5 gives 127.5 + 0.5, so 128.
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Bitmap Bitmap::Take(SDL_Surface* surface) {
    // Owned before anything can throw, so the surface is freed on every way out.
    const Surface owned(surface);
    if (!surface) throw Fault("cannot make a bitmap: {}", SDL_GetError());
    Bitmap bitmap(surface->w, surface->h);
    // RGBA32 means the bytes r, g, b, a in memory on any platform, which is the layout of `Pixel`.
    // The source's pitch may include padding; the target's has none.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
    return bitmap;
}

Bitmap Bitmap::FromSvg(const std::string& svg) {
    Bitmap bitmap = Take(IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), svg.size()), SDL_TRUE, "SVG"));
    MendFaintPixels(bitmap);
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    SDL_Surface* surface =
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    // Checked here because `Take` would throw on null, and unreadable bytes are an ordinary answer
    // for this method.
    if (!surface) return std::nullopt;
    return Take(surface);
}

Bitmap Bitmap::FittedInto(int side) const {
    if (width <= side && height <= side) return *this;
    const float shrink = static_cast<float>(side) / std::max(width, height);
    // A 200 by 50 picture for side 100 becomes 100 by 25. The lower limit keeps a very thin one,
    // such as 1000 by 2, from losing its height.
    Bitmap fitted(std::max(1, static_cast<int>(width * shrink)),
                  std::max(1, static_cast<int>(height * shrink)));
    for (int y = 0; y < fitted.height; ++y) {
        for (int x = 0; x < fitted.width; ++x) fitted.At(x, y) = At(int(x / shrink), int(y / shrink));
    }
    return fitted;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels, so freeing it leaves the bitmap intact.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(pixels.data()), width, height, 32, width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Fault("cannot write {}: {}", file.string(), SDL_GetError());
}

}  // namespace ember
