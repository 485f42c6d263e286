/*
 * Turns pictures, letters, textures, fills and strokes into batches of triangles at the end of a
 * pass, so the order of calls is the order of drawing. Most calls first skip what is off screen,
 * then fetch a raster from the atlas and hand a quad to `Submit`. There the current style moves
 * and tints the corners, and the polygon is clipped and, if asked, masked. `Append` then adds it
 * to the last batch, or starts a new one if texture or sampling differ.
 */
#include "engine/graphics/painter.h"

#include "engine/graphics/art/sheet.h"
#include "engine/graphics/raw_image.h"

namespace ember {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
// A larger letter is stretched from a raster of this size.
constexpr int kMaxLetterPixels = 400;

Vec2 Round(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

// The longer axis decides, so that a picture stretched one way has enough pixels in that
// direction.
float LargestScale(const Transform& transform) {
    return std::max(transform.xAxis.Length(), transform.yAxis.Length());
}

/// A white disc with a clear rim of one pixel, which makes its edge smooth.
Raster Disc(int diameter) {
    Bitmap bitmap(diameter + 2, diameter + 2);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Measured from the middle of the pixel. With a diameter of 2, an inner pixel lies
            // 0.71 from the centre and gets an alpha of 202, while those in the rim get 0.
            const float distance = Distance(Vec2(x + 0.5f, y + 0.5f), Vec2(bitmap.width, bitmap.height) / 2);
            bitmap.At(x, y).a = 255 * Clamp01(diameter / 2.0f + 0.5f - distance);
        }
    }
    // The bounds are counted in diameters and include the rim, so `Stroke` can multiply them by a
    // width.
    return {std::move(bitmap), Rect::Around({}, Vec2(diameter + 2, diameter + 2) / diameter)};
}

/// A stretch along one axis of the area, and the share of the picture that fills it.
struct Span {
    float from, to;
    float shareFrom, shareTo;
};

/// Cuts a length into the picture's first rim, its middle (stretched, or repeated `tile` long) and its last
/// rim. Only what reaches into `visible` is repeated.
std::vector<Span> Spans(float length, float natural, Vec2 middleShare, bool tiled, Vec2 visible) {
    const float rims = natural * (middleShare.x + 1 - middleShare.y);
    // Rims that do not fit shrink together until they just fill the length. With a natural length
    // of 30, rims of 10 each and only 10 to fill, the picture is squeezed to 15, each rim to 5,
    // and the middle vanishes.
    const float squeezed = rims > length ? natural * length / rims : natural;
    const float start = squeezed * middleShare.x;
    const float end = length - squeezed * (1 - middleShare.y);
    // A picture that is all rims has no middle to repeat, and a tile of length 0 would never get
    // anywhere, so it is stretched instead.
    const float tile = tiled && natural > rims ? natural - rims : end - start;
    std::vector<Span> spans{{0, start, 0, middleShare.x}, {end, length, middleShare.y, 1}};
    if (tile > 0) {
        // Starts at the tile that holds the near edge of `visible`: with a start of 10, tiles of
        // 10 and an edge at 35, that is tile 2, from 30.
        for (float i = std::max(0.0f, std::floor((visible.x - start) / tile));
             start + i * tile < std::min(end, visible.y); ++i) {
            const float from = start + i * tile;
            const float to = std::min(start + (i + 1) * tile, end);
            // The last tile may be cut short, and then shows only that share of the middle: 5 of
            // 10 units show its first half.
            spans.push_back(
                {from, to, middleShare.x, Lerp(middleShare.x, middleShare.y, (to - from) / tile)});
        }
    }
    std::erase_if(spans, [](const Span& span) { return span.to <= span.from; });
    return spans;
}

/// Moves the edges of upright patches onto whole pixels of the screen. A patch that comes out texel for pixel
/// is rounded to whole pixels, and its neighbours must still meet it there, or a hairline of what lies under
/// shows between them.
void PutOnPixels(std::vector<Span>& spans, float scale, float offset) {
    // Goes to the screen, rounds there and comes back, so `scale` must not be 0. At scale 2 and
    // offset 0.5, 10.1 lands on 20.7, rounds to 21 and returns as 10.25. Equal edges get equal
    // results, which keeps neighbours together.
    const auto onPixel = [&](float at) { return (std::round(at * scale + offset) - offset) / scale; };
    for (Span& span : spans) {
        span.from = onPixel(span.from);
        span.to = onPixel(span.to);
    }
}

}  // namespace

Painter::Painter(DrawList::Pass& target, Atlas& rasters, std::span<const Outline> screenMasks,
                 float baseResolution)
    : pass(target), atlas(rasters), masks(screenMasks), base(baseResolution) {}

bool Painter::IsOnScreen(const Rect& area) const {
    return style.toScreen.Bounds(area).Overlaps(style.screenClip);
}

// Sizes come in steps of √2, so that something that grows or shrinks is rasterised only a few times.
float Painter::Resolution(float artUnit) const {
    // A wanted 3 times the base lies between the steps 2.83 and 4, and takes 4. The 0.05 lets a
    // size pass a step by nearly 2 percent before it moves to the next. The clamp keeps the result
    // between 1/8 and 32 times the base, even for a scale of 0, whose logarithm is minus infinity.
    const float wanted = LargestScale(style.toScreen) * artUnit / base;
    return base * std::exp2(std::clamp(std::ceil(2 * std::log2(wanted) - 0.05f), -6.0f, 10.0f) / 2);
}

const Atlas::Region& Painter::RegionOf(const Picture& picture, float artUnit) {
    const Symbol& symbol = picture.Drawing();
    const Vec2 size = symbol.bounds.Size();
    // The last limit makes the longer side fit the atlas: a symbol of 200 by 50 with a largest
    // side of 1000 gets at most 5 pixels per unit.
    const float resolution =
        std::min({Resolution(artUnit), symbol.maxResolution, atlas.MaxSide() / std::max(size.x, size.y)});
    // A very thin or small symbol still gets one pixel each way.
    const int width = std::max(1L, std::lround(size.x * resolution));
    const int height = std::max(1L, std::lround(size.y * resolution));
    // The key holds the rounded size, so resolutions that round to the same pixels share one
    // raster.
    return atlas.Get({&symbol, {width, height}},
                     [&] { return Raster{Bitmap::FromSvg(symbol.ToSvg(width, height))}; });
}

void Painter::Draw(const Picture& picture, const Transform& place, Color color) {
    const Rect area{picture.Bounds().min * ArtScale(), picture.Bounds().max * ArtScale()};
    if (!picture || color.a <= 0 || !IsOnScreen(place.Bounds(area))) return;
    // `Resolution` knows only the scale of the style, so that of `place` is passed in with the art
    // unit.
    Quad(RegionOf(picture, ArtScale() * LargestScale(place)), kWhole, place, area, color);
}

void Painter::DrawStretched(const Picture& picture, const Rect& area, Color color) {
    if (!picture || !IsOnScreen(area)) return;
    const Vec2 stretch = area.Size() / picture.Bounds().Size();
    // The lesser stretch sets the resolution: a picture of 10 by 10 in an area of 40 by 20 is
    // rasterised for 2, not 4. Signs are dropped, as an area may be mirrored.
    Quad(RegionOf(picture, std::min(std::abs(stretch.x), std::abs(stretch.y))), kWhole, {}, area, color);
}

void Painter::DrawSliced(const Picture& picture, const Rect& area, Color color) {
    DrawPatches(picture, area, color, false);
}

void Painter::DrawTiled(const Picture& picture, const Rect& area, Color color) {
    DrawPatches(picture, area, color, true);
}

void Painter::DrawPatches(const Picture& picture, const Rect& area, Color color, bool tiled) {
    if (!picture || !IsOnScreen(area)) return;
    const Symbol& symbol = picture.Drawing();
    const Vec2 natural = symbol.bounds.Size() * ArtScale();
    const Vec2 low = (symbol.middle.min - symbol.bounds.min) / symbol.bounds.Size();
    const Vec2 high = (symbol.middle.max - symbol.bounds.min) / symbol.bounds.Size();
    const Atlas::Region& region = RegionOf(picture, ArtScale());

    // Measured from the top-left corner, with y running down.
    const Transform fromTopLeft{{1, 0}, {0, -1}, area.At({0, 1})};
    // The visible part in the same measure as the spans, so that `Spans` can leave out tiles
    // nobody sees.
    const Rect seen = fromTopLeft.Inverse().Bounds(VisibleArea());
    std::vector<Span> columns =
        Spans(area.Size().x, natural.x, {low.x, high.x}, tiled, {seen.min.x, seen.max.x});
    // Shares of the picture count upwards but rows run down, so a middle from 0.2 to 0.7 becomes
    // 0.3 to 0.8. The quads below turn them back.
    std::vector<Span> rows =
        Spans(area.Size().y, natural.y, {1 - high.y, 1 - low.y}, tiled, {seen.min.y, seen.max.y});
    const Transform toScreen = style.toScreen * fromTopLeft;
    // Only an upright placement has edges that can lie along pixels. A scale of 0 is kept out
    // because `PutOnPixels` divides by it.
    if (toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 && toScreen.xAxis.x != 0 && toScreen.yAxis.y != 0) {
        PutOnPixels(columns, toScreen.xAxis.x, toScreen.origin.x);
        PutOnPixels(rows, toScreen.yAxis.y, toScreen.origin.y);
    }
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            // Rounding to pixels can leave a thin patch with no size.
            if (row.to == row.from || column.to == column.from) continue;
            Quad(region, {{column.shareFrom, 1 - row.shareFrom}, {column.shareTo, 1 - row.shareTo}},
                 fromTopLeft, {{column.from, row.from}, {column.to, row.to}}, color);
        }
    }
}

void Painter::DrawLetter(char32_t letter, Vec2 baseline, float size, float outline, Color color) {
    // The true bounds are known only once the letter is rasterised, so a generous box stands in
    // for them.
    if (!IsOnScreen(Rect::Around(baseline, {4 * size, 4 * size}))) return;
    const int pixels =
        std::clamp<int>(std::lround(size / ArtScale() * Resolution(ArtScale())), 1, kMaxLetterPixels);
    // Outlines go in steps of a quarter pixel, to limit the number of rasters, and reach at most
    // half the letter's size. At 40 pixels, an outline of 0.05 of the size gives 8 quarters, or 2
    // pixels.
    const int quarterPixels = std::lround(4 * pixels * std::min(outline / size, 0.5f));
    // Discs in `Stroke` also have a null owner, with 0 where the letter stands here.
    const Atlas::Region& region =
        atlas.Get({nullptr, {static_cast<int>(letter), pixels, quarterPixels}},
                  [&] { return Font::Get().Rasterize(letter, pixels, quarterPixels / 4.0f); });
    Quad(region, kWhole, Transform::From(baseline, 0, Vec2{size, size} / pixels), region.bounds, color);
}

void Painter::DrawTexture(TextureId texture, const Rect& area) {
    // The texture places run from 1 down to 0, because the rows of a target start at the top while
    // the area's y runs up.
    Quad({texture, {{0, 1}, {1, 0}}}, kWhole, {}, area, {});
}

void Painter::DrawTexture(const Texture& texture, const Rect& area) {
    if (!IsOnScreen(area)) return;
    if (texture.Pixels().pixels.empty()) return Fill(area, texture.BlankColor());
    // The serial is part of the key, so a texture with a new serial at the same address does not
    // get the old raster.
    const Atlas::Region& region = atlas.Get({&texture, {texture.Serial(), 0, 0}}, [&] {
        return Raster{texture.Pixels().FittedInto(atlas.MaxSide())};
    });
    Quad(region, kWhole, {}, area, {});
}

void Painter::Fill(const Rect& area, Color color) {
    const Corner corners[] = {
        {area.min, color}, {area.At({1, 0}), color}, {area.max, color}, {area.At({0, 1}), color}};
    Fill(corners);
}

// A large fill is drawn untextured, which costs a rasteriser far less per pixel; a small one joins the batch
// at hand through the solid spot of its page, and takes no draw call of its own.
void Painter::Fill(std::span<const Corner> corners) {
    // Needs at least one corner, which seeds the bounds.
    Polygon solid(corners.begin(), corners.end());
    Rect bounds{solid[0].position, solid[0].position};
    for (Corner& corner : solid) {
        corner.uv = atlas.SolidUv();
        bounds = bounds.Including(corner.position);
    }
    const Vec2 onScreen = style.toScreen.Bounds(bounds).Size();
    const bool isLarge = onScreen.x * onScreen.y > kLargeFillShare * pass.size.x * pass.size.y;
    const TextureId current = pass.batches.empty() ? 0 : pass.batches.back().texture;
    // A small fill after an untextured batch stays untextured and joins it. After a camera's
    // target, whose id is below 0, it goes to page 0, since only atlas pages have the solid spot.
    Submit(isLarge || current == kUntextured ? kUntextured : std::max(current, 0), solid);
}

// Each stretch is a disc cut in two, with its middle column of pixels drawn out between the halves.
void Painter::Stroke(std::span<const Vec2> points, float width, Color color) {
    if (points.empty() || width <= 0) return;
    // The width is taken as 16 art units, so the steps of `Resolution` apply to a sixteenth of it.
    const int diameter = std::clamp<int>(std::lround(Resolution(width / 16) * 16), 2, 512);
    const Atlas::Region& disc = atlas.Get({nullptr, {0, diameter}}, [&] { return Disc(diameter); });
    const float radius = disc.bounds.max.x * width;
    // A single point still gets one round, with length 0 and a made-up direction, and comes out as
    // a dot of two half discs.
    for (size_t i = 0; i < std::max<size_t>(points.size() - 1, 1); ++i) {
        const Vec2 run = points[std::min(i + 1, points.size() - 1)] - points[i];
        const float length = run.Length();
        const Vec2 along = length > 0 ? run / length : Vec2{1, 0};
        const Transform place{along, along.Perpendicular(), points[i]};
        // Only the first stretch needs a half disc at its start; the later ones begin on the end
        // cap of the one before, which also rounds the joint.
        if (i == 0) Quad(disc, {{0, 0}, {0.5f, 1}}, place, {{-radius, -radius}, {0, radius}}, color);
        Quad(disc, {{0.5f, 0}, {0.5f, 1}}, place, {{0, -radius}, {length, radius}}, color);
        Quad(disc, {{0.5f, 0}, {1, 1}}, place, {{length, -radius}, {length + radius, radius}}, color);
    }
}

// Each corner is one share of the rectangle, used twice: in `area` for the position and in `part`
// for the place in the region. The corners go round the edge, as `Append` and `SnapToTexels`
// expect.
void Painter::Quad(const Atlas::Region& region, const Rect& part, const Transform& place, const Rect& area,
                   Color color) {
    const auto corner = [&](Vec2 share) {
        return Corner{place.Point(area.At(share)), color, region.uv.At(part.At(share))};
    };
    const Corner corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    Submit(region.page, corners);
}

void Painter::Submit(TextureId texture, std::span<const Corner> corners) {
    if (corners.size() < 3) return;
    const Color tint = style.tint * style.shade;
    // The buffer is reused between calls, so `corners` must not point into it.
    scratch.clear();
    for (const Corner& corner : corners)
        scratch.push_back({style.toScreen.Point(corner.position), corner.color * tint, corner.uv});
    Rect bounds{scratch[0].position, scratch[0].position};
    for (const Corner& corner : scratch) bounds = bounds.Including(corner.position);
    const Rect& clip = style.screenClip;
    if (!clip.Overlaps(bounds)) return;
    // Has to come before the clipping: `SamplingOf` may move the corners onto whole pixels, and
    // recognises only quads with their four corners intact.
    const Sampling sampling = texture == kUntextured ? Sampling::Either
                              : texture < 0          ? Sampling::Smooth
                                                     : SamplingOf(scratch);
    if (!clip.Contains(bounds.min) || !clip.Contains(bounds.max)) scratch = ClipTo(scratch, OutlineOf(clip));
    if (style.masking == Masking::None) Append(texture, scratch, sampling);
    else SubmitMasked(texture, scratch, sampling);
}

void Painter::SubmitMasked(TextureId texture, const Polygon& polygon, Sampling sampling) {
    // Holds what no mask has claimed yet. Each mask cuts only these pieces, so where two masks
    // overlap the polygon is still drawn once. With no masks at all, nothing is inside and the
    // whole polygon is outside.
    std::vector<Polygon> outside{polygon};
    for (const Outline& mask : masks) {
        // The list is emptied as it is taken, so that `ClipTo` can fill it with the leftovers for
        // the next mask.
        for (Polygon& piece : std::exchange(outside, {})) {
            const Polygon inside = ClipTo(std::move(piece), mask, &outside);
            if (style.masking == Masking::InsideMasks) Append(texture, inside, sampling);
        }
    }
    if (style.masking != Masking::OutsideMasks) return;
    for (const Polygon& piece : outside) Append(texture, piece, sampling);
}

// The nearest texel costs a rasteriser far less than a blend of four, and where a quad is drawn texel for
// pixel it is the same. A solid spot looks the same either way. A small exact polygon joins the batch at
// hand, whichever it is, so that it takes no draw call of its own.
Painter::Sampling Painter::SamplingOf(Polygon& polygon) const {
    const bool isSolid =
        std::ranges::all_of(polygon, [&](const Corner& corner) { return corner.uv == polygon[0].uv; });
    // A solid polygon skips the snapping and keeps its exact edges.
    if (!isSolid && !SnapToTexels(polygon)) return Sampling::Smooth;
    Rect bounds{polygon[0].position, polygon[0].position};
    for (const Corner& corner : polygon) bounds = bounds.Including(corner.position);
    const Vec2 size = bounds.Size();
    return size.x * size.y >= kLargeExactShare * pass.size.x * pass.size.y ? Sampling::Exact
                                                                           : Sampling::Either;
}

bool Painter::SnapToTexels(Polygon& quad) const {
    if (quad.size() != 4) return false;
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    const Corner &first = quad[0], &second = quad[1], &third = quad[2], &fourth = quad[3];
    // Also asks that the texture runs the same way as the screen, which rules out a quarter turn.
    const bool isAligned =
        same(first.position.y, second.position.y) && same(second.position.x, third.position.x) &&
        same(third.position.y, fourth.position.y) && same(fourth.position.x, first.position.x) &&
        first.uv.y == second.uv.y && second.uv.x == third.uv.x;
    if (!isAligned) return false;
    const Vec2 from = Round(first.position), to = Round(third.position);
    const Vec2 texels = (third.uv - first.uv) * atlas.PageSide();
    // Edges at 10.3 and 42.4 round to 10 and 42, which fits 32 texels; 10.3 and 42.6 give 33
    // pixels and fail. Mirrored quads pass, as signs are dropped.
    if (!same(std::abs(to.x - from.x), std::abs(texels.x)) ||
        !same(std::abs(to.y - from.y), std::abs(texels.y)))
        return false;
    // Moved only once every test has passed, so a quad that fails is left as it was.
    for (Corner& corner : quad) corner.position = Round(corner.position);
    return true;
}

void Painter::Append(TextureId texture, std::span<const Corner> corners, Sampling sampling) {
    // Clipping may leave nothing, or too little for a triangle.
    if (corners.size() < 3) return;
    const auto fits = [&](const DrawList::Batch& batch) {
        return batch.texture == texture &&
               (sampling == Sampling::Either || batch.isPixelExact == (sampling == Sampling::Exact));
    };
    // Only the last batch is considered, since joining an earlier one would change what lies on
    // top. A new batch for `Either` is not marked exact.
    if (pass.batches.empty() || !fits(pass.batches.back()))
        pass.batches.push_back({texture, sampling == Sampling::Exact});
    DrawList::Batch& batch = pass.batches.back();
    const int first = batch.vertices.size();
    for (const auto& [position, color, uv] : corners) {
        // Here y runs up, but the draw list counts from the top: in a pass 720 high, 700 becomes
        // 20.
        batch.vertices.push_back({{position.x, pass.size.y - position.y}, Pixel::From(color), uv});
    }
    // A fan round the first corner, which suits convex polygons: a quad gives 0 1 2 and 0 2 3.
    // `LeaveOutHidden` finds the polygons again by that shared first index.
    for (int i = 2; i < std::ssize(corners); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

}  // namespace ember
