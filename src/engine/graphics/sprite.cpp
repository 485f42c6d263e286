/*
 * Draws a picture at its natural size, or fitted to its node's rectangle when it has a size.
 * Flipping and partial filling are done through the painter's style, which has to be set before
 * the picture is drawn.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/art/sheet.h"
#include "engine/graphics/painter.h"

namespace ember {
namespace {

Rect Contained(const Picture& picture, const Rect& area) {
    const Vec2 size = picture.Bounds().Size();
    const Vec2 room = area.Size() / size;
    // The smaller ratio fits both ways: a 100 by 50 picture in a 200 by 200 area has ratios 2 and
    // 4, and comes out 200 by 100, centred.
    return Rect::Around(area.Center(), size * std::min(room.x, room.y));
}

}  // namespace

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Include<Renderer>()
        .Field("image", &Sprite::image)
        .Field("fit", &Sprite::fit)
        .Field("flipX", &Sprite::flipX)
        .Field("flipY", &Sprite::flipY)
        .Field("fill", &Sprite::fill)
        .Operation("SetImage", &Sprite::SetImage);
}

Rect Sprite::AreaAt(float artScale) const {
    return HasSize() ? node->Area() : Rect{image.Bounds().min * artScale, image.Bounds().max * artScale};
}

void Sprite::Draw(Painter& painter) const {
    if (!image || fill <= 0) return;
    const Rect area = AreaAt(painter.ArtScale());
    Painter::Style& style = painter.style;
    const Vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    const Vec2 axis = HasSize() ? area.Center() : Vec2{};
    // Mirrors about `axis`: with the axis at 5, a point at 2 goes to 10 - 2 = 8. Without a size,
    // the picture turns over about its own origin.
    style.toScreen = style.toScreen * Transform::From(axis - axis * flip, 0, flip);
    // Cuts the picture off instead of squeezing it. The flip is already in `toScreen`, so a sprite
    // with `flipX` fills from the other side.
    if (fill < 1)
        style.screenClip =
            style.screenClip.Intersection(style.toScreen.Bounds({area.min, area.At({fill, 1})}));

    const bool hasSlices = image.Drawing().middle != image.Bounds();
    if (!HasSize()) painter.Draw(image);
    else if (fit == Fit::Tile) painter.DrawTiled(image, area);
    else if (fit == Fit::Slice || (fit == Fit::Auto && hasSlices)) painter.DrawSliced(image, area);
    else painter.DrawStretched(image, fit == Fit::Stretch ? area : Contained(image, area));
}

}  // namespace ember
