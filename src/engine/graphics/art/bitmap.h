#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

struct SDL_Surface;

namespace ember {

/// A colour as the screen takes it.
struct Pixel {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top; new ones are clear.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows) {}

    /// Takes over and frees what an SDL call returned; throws a `Fault` with SDL's reason when that is null.
    static Bitmap Take(SDL_Surface* surface);
    static Bitmap FromSvg(const std::string& svg);
    /// A picture file's bytes, of any kind that SDL_image reads; nothing when they are not one.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// As large as fits in a square of that side, in its own proportions; itself when it fits already.
    Bitmap FittedInto(int side) const;

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Throws a `Fault` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace ember
