#pragma once

#include "engine/graphics/renderer.h"

namespace ember {

/// A picture, in the world or on a canvas. On a node without a size it has its natural size, and its origin
/// is the node's; on a node with a size it fills the node's rectangle as `fit` says.
class Sprite final : public Renderer {
public:
    enum class Fit {
        /// `Slice` for a picture that has slices, `Contain` for any other.
        Auto,
        /// As large as fits, in its own proportions.
        Contain,
        Stretch,
        Slice,
        Tile,
    };

    Picture image;
    Fit fit = Fit::Auto;
    bool flipX = false;
    bool flipY = false;
    /// The share of it that shows, from the left: for bars.
    float fill = 1;

    static void Describe(Schema<Sprite>& schema);

    void SetImage(const std::string& name) { image = Picture(name); }

    void Draw(Painter& painter) const override;
    Rect LocalBounds() const override { return AreaAt(kWorldArtScale); }
    /// What it covers where an art unit is that many of the node's.
    Rect AreaAt(float artScale) const;

private:
    bool HasSize() const { return node->Area().Size() != Vec2{}; }
};

}  // namespace ember
