#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/renderer.h"

namespace ember {

/// The sky and the distance behind a scene. It fills the view whatever the camera's size, and is measured in
/// art units from the middle of the view's lower edge; the view is 720 high. Its node marks the foot of the
/// scene: as the view climbs above that, the layers sink, ever more slowly, so that a skyline is always left.
class Backdrop final : public Renderer {
public:
    /// A picture that repeats sideways for ever.
    struct Strip {
        Picture image;
        /// Multiplies the picture.
        Color color;
        /// Where the origin of one copy lies.
        Vec2 at;
        /// From one copy to the next; the picture's width when it is 0.
        float spacing = 0;
        /// The share of the camera's motion at which it passes by.
        float parallax = 0;
        /// Art units a second.
        float drift = 0;
        /// For a skyline, whose picture is solid along its lower edge: the colour that goes on beneath it.
        /// Nothing that it hides is painted.
        std::optional<Color> ground;

        static void Describe(Schema<Strip>& schema);
    };

    /// Small things that blow about in front of the layers: leaves, snow, embers.
    struct Motes {
        std::vector<Picture> images;
        /// On a screen of 16:9.
        int count = 0;
        /// Of the nearest; those further off are smaller and slower.
        Vec2 velocity;
        float parallax = 0.5f;
        /// How far they swing from side to side.
        float sway = 0;
        /// Degrees a second, at most.
        float spin = 0;

        static void Describe(Schema<Motes>& schema);
    };

    /// Evenly spread from the top of the view down to `horizon`; the last goes on below it.
    std::vector<Color> sky;
    float horizon = 0;
    /// Back to front.
    std::vector<Strip> layers;
    Motes motes;

    static void Describe(Schema<Backdrop>& schema);
    void Draw(Painter& painter) const override;

private:
    void OnLoad() override;
    /// How high the ground of the layers from `first` on reaches.
    float CoveredUpTo(size_t first, Vec2 travel) const;
    void DrawSky(Painter& painter, float floor) const;
};

}  // namespace ember
