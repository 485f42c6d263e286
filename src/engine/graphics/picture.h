#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/data/data.h"

namespace ember {

struct Symbol;

/// Art is drawn at 64 units to a unit of the world, and one to one on a canvas.
inline constexpr float kWorldArtScale = 1.0f / 64;

/// A drawing from the art folder; cheap to copy. "ui/coin" is the symbol `coin` of art/ui.svg, and
/// "cast/head:ice" is that symbol in the palette `ice`.
class Picture {
public:
    Picture() = default;
    /// Throws a `Fault` when there is no such picture.
    explicit Picture(const std::string& name);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Picture&) const = default;

    std::string Name() const;
    /// In art units, around the picture's origin; empty for no picture.
    Rect Bounds() const;
    const Symbol& Drawing() const;

private:
    struct Source;

    const Source* source = nullptr;
};

void Decode(const Data& data, Picture& picture);

}  // namespace ember
