/*
 * Makes small media files as byte strings: a PNG by saving it to a temporary folder and reading it
 * back, an MP4 by nesting boxes of big-endian numbers.
 */
#include "support/media.h"

#include "engine/core/files.h"
#include "playtest/temp_folder.h"

namespace ember {
namespace {

std::string BigEndian(std::uint64_t value, int bytes) {
    std::string text;
    // Shifting a 64-bit value by 64 or more is undefined, so bytes beyond the eighth are zeros.
    // BigEndian(600, 4) gives 00 00 02 58.
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        text += shift < 64 ? static_cast<char>(value >> shift & 0xff) : '\0';
    return text;
}

std::string Box(std::string_view type, const std::string& body) {
    // The size counts its own 4 bytes and the 4 of the type: a body of 64 bytes gives 72.
    return BigEndian(body.size() + 8, 4) + std::string(type) + body;
}

}  // namespace

std::string PngBytes(const Bitmap& picture) {
    const TempFolder folder;
    picture.SavePng(folder.Path() / "picture.png");
    return ReadFile(folder.Path() / "picture.png");
}

Bitmap TwoColours(Pixel left, Pixel right, int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.At(x, y) = x < width / 2 ? left : right;
    }
    return picture;
}

std::string MovieBytes(double seconds, bool isLongForm) {
    constexpr int kTicksPerSecond = 600;
    const auto ticks = static_cast<std::uint64_t>(seconds * kTicksPerSecond);
    // Version 1 has 8-byte times and duration, version 0 has 4-byte ones. 2.5 seconds make 1500
    // ticks in either.
    const std::string header =
        isLongForm ? BigEndian(1, 1) + BigEndian(0, 3) + BigEndian(0, 16) + BigEndian(kTicksPerSecond, 4) +
                         BigEndian(ticks, 8)
                   : BigEndian(0, 4) + BigEndian(0, 8) + BigEndian(kTicksPerSecond, 4) + BigEndian(ticks, 4);
    const std::string tail(80, '\0');
    return Box("ftyp", "isom" + BigEndian(0, 4)) + Box("mdat", std::string(64, '\x55')) +
           Box("moov", Box("mvhd", header + tail));
}

}  // namespace ember
