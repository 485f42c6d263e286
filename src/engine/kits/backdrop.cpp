/*
 * Paints a sky, repeating strips and drifting motes, in that order, in a space of its own whose
 * origin is the middle of the view's lower edge. `Draw` reads how far the camera has travelled,
 * then replaces the painter's transform, so from there on the camera counts only through `travel`
 * and each parallax. `CoveredUpTo` tells each step how high the grounds in front of it reach, and
 * painting stops there. Nothing is kept between frames: all places follow from the time and the
 * travel.
 */
#include "engine/kits/backdrop.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/painter.h"

namespace ember {
namespace {

constexpr Vec2 kScreen = Graphics::kReferenceSize;
/// However high the view climbs, the layers sink as for no more than this, in art units.
constexpr float kMaxClimb = 12 / kWorldArtScale;
/// Motes wrap around this far outside the view.
constexpr float kMoteMargin = 60;

/// In [0, period).
float Wrapped(double value, double period) { return value - period * std::floor(value / period); }

/// To a fraction that floats add up exactly, so that neighbouring copies share their edge to the last bit.
float Snapped(float length) { return std::round(length * 64) / 64; }

float OriginHeight(const Backdrop::Strip& strip, Vec2 travel) {
    const float climb = std::max(travel.y, 0.0f);
    // The sinking starts at the pace of the climb and levels off. At a climb of `kMaxClimb` it is
    // half of `kMaxClimb`, times the parallax, and it never reaches the whole. Below the foot of
    // the scene the climb counts as 0, so the layers do not rise.
    return strip.at.y - strip.parallax * kMaxClimb * climb / (kMaxClimb + climb);
}

float FootHeight(const Backdrop::Strip& strip, Vec2 travel) {
    return OriginHeight(strip, travel) + strip.image.Bounds().min.y;
}

void DrawStrip(Painter& painter, const Backdrop::Strip& strip, Vec2 travel, float floor) {
    const Rect view = painter.VisibleArea();
    const Rect bounds = strip.image.Bounds();
    const float foot = FootHeight(strip, travel);
    // The ground reaches a little way under the picture, to leave no crack.
    if (strip.ground && foot > floor)
        painter.Fill({{view.min.x, floor}, {view.max.x, foot + 1}}, *strip.ground);

    const float spacing = strip.spacing > 0 ? strip.spacing : bounds.Size().x;
    // Kept as a double, because the drift grows with the time and a float would lose its fine
    // steps.
    const double shift = strip.at.x - travel.x * strip.parallax + strip.drift * Time::Now();
    // With its origin here, a copy would just touch the view's left edge from outside.
    const float leftmost = view.min.x - bounds.max.x;
    const float height = OriginHeight(strip, travel);
    // Starts one spacing early, so that no gap shows on the left. With a view from -640 to 640, a
    // picture from -100 to 100, spacing 200 and shift 30, `leftmost` is -740 and the wrapped part
    // 170. The first copy stands at -770, out of sight, the next at -570, and the last at 630.
    for (float x = Snapped(leftmost + Wrapped(shift - leftmost, spacing)) - spacing;
         x + bounds.min.x < view.max.x; x += spacing) {
        painter.Draw(strip.image, Transform::From({x, height}), strip.color);
    }
}

// Each mote's place follows from its number and the time, so they are there from the first frame on.
void DrawMotes(Painter& painter, const Backdrop::Motes& motes, Vec2 travel) {
    const Rect field = painter.VisibleArea().Grown(kMoteMargin);
    const Vec2 size = field.Size();
    const double now = Time::Now();
    // The count grows with the view's width, so wide screens are as densely filled as narrow ones.
    for (int i = 0; i < motes.count * painter.VisibleArea().Size().x / kScreen.x; ++i) {
        // Seeded with the mote's number, the stream gives the same values in each frame. They
        // depend on the order of the calls, so a draw added in between changes all that follow it.
        RandomStream hash(i);
        // One number stands for depth: it scales the mote's size, speed, parallax and opacity
        // alike.
        const float nearness = hash.Range(0.5f, 1);
        const Vec2 start = size * Vec2{hash.Value(), hash.Value()} - travel * motes.parallax * nearness;
        const float swing = motes.sway * std::sin(now * hash.Range(0.7f, 1.6f) + i);
        // A mote that leaves the field on one side comes back on the other. In a field 1400 wide,
        // 1450 becomes 50. The margin around the view keeps that jump out of sight.
        const Vec2 place{Wrapped(start.x + swing + motes.velocity.x * nearness * now, size.x),
                         Wrapped(start.y + motes.velocity.y * nearness * now, size.y)};
        const float angle = Wrapped(motes.spin * hash.Range(-1, 1) * (now + i), 360);
        painter.Draw(hash.Pick(motes.images), Transform::From(field.min + place, angle, {nearness, nearness}),
                     Color{}.WithAlpha(nearness));
    }
}

}  // namespace

void Backdrop::Strip::Describe(Schema<Strip>& schema) {
    schema.Field("image", &Strip::image)
        .Field("color", &Strip::color)
        .Field("at", &Strip::at)
        .Field("spacing", &Strip::spacing)
        .Field("parallax", &Strip::parallax)
        .Field("drift", &Strip::drift)
        .Field("ground", &Strip::ground);
}

void Backdrop::Motes::Describe(Schema<Motes>& schema) {
    schema.Field("images", &Motes::images)
        .Field("count", &Motes::count)
        .Field("velocity", &Motes::velocity)
        .Field("parallax", &Motes::parallax)
        .Field("sway", &Motes::sway)
        .Field("spin", &Motes::spin);
}

void Backdrop::Describe(Schema<Backdrop>& schema) {
    schema.Include<Renderer>()
        .Field("sky", &Backdrop::sky)
        .Field("horizon", &Backdrop::horizon)
        .Field("layers", &Backdrop::layers)
        .Field("motes", &Backdrop::motes);
}

void Backdrop::OnLoad() {
    // `DrawSky` blends between neighbouring colours and divides by their number less one.
    if (sky.size() < 2) throw Fault("'sky' needs at least two colours");
    if (std::ranges::count(layers, Picture(), &Strip::image) > 0) throw Fault("each layer needs an 'image'");
    if (motes.count > 0 && motes.images.empty()) throw Fault("the motes need at least one of 'images'");
}

void Backdrop::Draw(Painter& painter) const {
    const Rect screen = painter.style.screenClip;
    if (screen.Size().y <= 0) return;
    // Must be read before the transform is replaced below, while the visible area is still the
    // camera's.
    const Vec2 travel = painter.VisibleArea().At({0.5f, 0}) / painter.ArtScale();
    // On a clip 1080 pixels high one unit becomes 1.5 pixels, and a wider clip shows more at the
    // sides.
    painter.style.toScreen =
        Transform::From(screen.At({0.5f, 0}), 0, Vec2{1, 1} * screen.Size().y / kScreen.y);
    painter.style.artScale = 1;

    DrawSky(painter, CoveredUpTo(0, travel));
    // Only the layers in front of this one can hide it, hence `i + 1`. For the last layer nothing
    // is left to look through and the floor is 0.
    for (size_t i = 0; i < layers.size(); ++i)
        DrawStrip(painter, layers[i], travel, CoveredUpTo(i + 1, travel));
    DrawMotes(painter, motes, travel);
}

float Backdrop::CoveredUpTo(size_t first, Vec2 travel) const {
    // Starting at the view's lower edge, the result is never negative, even when a ground has sunk
    // out of view.
    float height = 0;
    for (const Strip& strip : std::span(layers).subspan(first)) {
        if (strip.ground) height = std::max(height, FootHeight(strip, travel));
    }
    return height;
}

void Backdrop::DrawSky(Painter& painter, float floor) const {
    const Rect view = painter.VisibleArea();
    // With three colours and a horizon of 200 the stops lie at 720, 460 and 200.
    const auto heightOf = [&](size_t stop) { return Lerp(kScreen.y, horizon, stop / (sky.size() - 1.0f)); };
    for (size_t i = 0; i + 1 < sky.size() && heightOf(i) > floor; ++i) {
        const float top = heightOf(i);
        const float bottom = std::max(heightOf(i + 1), floor);
        // A band cut off by the floor ends in the colour it has at that height, so the gradient is
        // not squeezed. With the stops above and a floor of 300, the second band ends 160 / 260 of
        // the way to the last colour.
        const Color low = Lerp(sky[i], sky[i + 1], (top - bottom) / (top - heightOf(i + 1)));
        const Corner corners[] = {{{view.min.x, bottom}, low},
                                  {{view.max.x, bottom}, low},
                                  {{view.max.x, top}, sky[i]},
                                  {{view.min.x, top}, sky[i]}};
        painter.Fill(corners);
    }
    if (horizon > floor) painter.Fill({{view.min.x, floor}, {view.max.x, horizon}}, sky.back());
}

}  // namespace ember
