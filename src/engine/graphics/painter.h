#pragma once

#include <optional>
#include <span>

#include "engine/graphics/output/atlas.h"
#include "engine/graphics/output/clipping.h"
#include "engine/graphics/renderer.h"

namespace ember {

/// What a renderer draws with, in its node's own space. Whatever lies off the screen costs next to nothing.
class Texture;

class Painter {
public:
    /// How the things that follow are drawn. Screen space is in pixels from the bottom left.
    struct Style {
        Transform toScreen;
        Color tint;
        float artScale = kWorldArtScale;
        Rect screenClip;
        Masking masking = Masking::None;
        /// Like `tint`, but no renderer changes it.
        Color shade;
    };

    /// `baseResolution`, in pixels to an art unit, is the size at which pictures come out pixel for pixel.
    Painter(DrawList::Pass& target, Atlas& rasters, std::span<const Outline> screenMasks,
            float baseResolution);

    Style style;

    /// The node's units to an art unit.
    float ArtScale() const { return style.artScale; }
    bool IsOnScreen(const Rect& area) const;
    /// The bounds, in the node's space, of what can be seen.
    Rect VisibleArea() const { return style.toScreen.Inverse().Bounds(style.screenClip); }

    /// A picture at its natural size, its origin at that of `place`.
    void Draw(const Picture& picture, const Transform& place = {}, Color color = {});
    void DrawStretched(const Picture& picture, const Rect& area, Color color = {});
    /// Keeps the corners at their natural size, or smaller where the area is too small for them.
    void DrawSliced(const Picture& picture, const Rect& area, Color color = {});
    /// Repeats it from the area's top-left corner; a picture with slices keeps its rim and repeats its
    /// middle.
    void DrawTiled(const Picture& picture, const Rect& area, Color color = {});
    /// `size` and `outline` are in the node's units.
    void DrawLetter(char32_t letter, Vec2 baseline, float size, float outline, Color color);
    void DrawTexture(TextureId texture, const Rect& area);
    void DrawTexture(const Texture& texture, const Rect& area);

    void Fill(const Rect& area, Color color);
    /// A convex shape whose corners each have a colour.
    void Fill(std::span<const Corner> corners);
    /// A line with smooth edges, round ends and round bends; a single point makes a dot.
    void Stroke(std::span<const Vec2> points, float width, Color color);

private:
    /// The share of the screen from which a fill is large.
    static constexpr float kLargeFillShare = 1.0f / 8;
    /// The share of the screen from which a quad drawn texel for pixel takes a batch of its own.
    static constexpr float kLargeExactShare = 1.0f / 40;

    /// What sampling a polygon on the screen can take.
    enum class Sampling { Smooth, Exact, Either };

    /// Pixels to one of the node's units, rounded up to the next size at which things are rasterised.
    float Resolution(float artUnit) const;
    const Atlas::Region& RegionOf(const Picture& picture, float artUnit);
    void DrawPatches(const Picture& picture, const Rect& area, Color color, bool tiled);
    /// Draws the `part` of a region, given in shares of it, over a rectangle that `place` puts in the node's
    /// space.
    void Quad(const Atlas::Region& region, const Rect& part, const Transform& place, const Rect& area,
              Color color);
    /// Takes corners in the node's space through the style to the batch.
    void Submit(TextureId texture, std::span<const Corner> corners);
    void SubmitMasked(TextureId texture, const Polygon& polygon, Sampling sampling);
    Sampling SamplingOf(Polygon& polygon) const;
    /// Rounds a quad that is drawn texel for pixel to whole pixels, which covers the same pixel centres.
    bool SnapToTexels(Polygon& quad) const;
    void Append(TextureId texture, std::span<const Corner> corners, Sampling sampling);

    DrawList::Pass& pass;
    Atlas& atlas;
    std::span<const Outline> masks;
    float base;
    Polygon scratch;
};

}  // namespace ember
