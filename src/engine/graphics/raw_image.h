#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/art/bitmap.h"
#include "engine/graphics/renderer.h"

namespace ember {

/// Pixels that come while the game runs rather than from the art: a picture read from a file, or a render
/// target. Cheap to share, and never changed once made.
class Texture {
public:
    Texture(Bitmap picture, Color blank);

    /// A PNG, a JPEG or another common kind of picture; empty when the bytes are none of them.
    static std::shared_ptr<const Texture> Decode(std::string_view bytes);
    /// All of one colour, as a render target is until something draws into it.
    static std::shared_ptr<const Texture> Blank(int width, int height, Color color);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Empty for a blank one.
    const Bitmap& Pixels() const { return pixels; }
    Color BlankColor() const { return blank; }
    /// Tells it from any texture that was ever made before, wherever that lay in memory.
    int Serial() const { return serial; }

private:
    Bitmap pixels;
    Color blank;
    int width = 0;
    int height = 0;
    int serial = 0;
};

/// Shows a texture over its node's rectangle.
class RawImage final : public Renderer {
public:
    std::shared_ptr<const Texture> texture;

    static void Describe(Schema<RawImage>& schema) { schema.Include<Renderer>(); }
    void Draw(Painter& painter) const override;
};

}  // namespace ember
