/*
 * Makes textures from encoded bytes or from a single colour, and draws one over its node's
 * rectangle if it is set.
 */
#include "engine/graphics/raw_image.h"

#include "engine/graphics/painter.h"

namespace ember {

Texture::Texture(Bitmap picture, Color blankColor) : pixels(std::move(picture)), blank(blankColor) {
    static int made = 0;
    width = pixels.width;
    height = pixels.height;
    // Numbers start at 1 and are not reused, unlike addresses, which a later texture may get
    // again.
    serial = ++made;
}

std::shared_ptr<const Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> picture = Bitmap::Decode(bytes);
    if (!picture) return nullptr;
    return std::make_shared<const Texture>(std::move(*picture), Color{});
}

std::shared_ptr<const Texture> Texture::Blank(int width, int height, Color color) {
    // Made non-const so that the size can be set, since the empty bitmap does not carry it;
    // callers get it as const.
    auto blank = std::make_shared<Texture>(Bitmap(), color);
    blank->width = width;
    blank->height = height;
    return blank;
}

void RawImage::Draw(Painter& painter) const {
    if (texture) painter.DrawTexture(*texture, node->Area());
}

}  // namespace ember
