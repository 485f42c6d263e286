/*
 * Lays out a label's text, shrinks it until it fits the node's rectangle, and draws it in layers.
 * `Fit` keeps its last result together with everything that it depends on, so the text is laid out
 * again only when one of those inputs changes.
 */
#include "engine/graphics/label.h"

#include "engine/graphics/painter.h"

namespace ember {
namespace {

/// Makes the letters bolder than the typeface has them, so that they stand up to their outline.
constexpr float kExtraWeight = 0.022f;
constexpr float kShrinkStep = 0.95f;
// The first step below this is 0.95 to the power of 32, about 0.194; the text is then drawn at
// that size even if it still does not fit.
constexpr float kSmallestShrink = 0.2f;

/// 0, 0.5 or 1 for the three values of either alignment.
float ShareOf(auto alignment) { return static_cast<int>(alignment) / 2.0f; }

}  // namespace

void Label::Describe(Schema<Label>& schema) {
    schema.Include<Renderer>()
        .Field("text", &Label::text)
        .Field("size", &Label::size)
        .Field("align", &Label::align)
        .Field("verticalAlign", &Label::verticalAlign)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("wraps", &Label::wraps)
        .Field("outline", &Label::outline)
        .Field("shadow", &Label::shadow)
        .Field("outlineColor", &Label::outlineColor)
        .Operation("SetText", &Label::SetText);
}

const Label::Fitted& Label::Fit(float artScale) const {
    const Vec2 room = node->Area().Size() / artScale;
    if (fitted.input == std::tie(text, size, align, lineSpacing, wraps, room)) return fitted;
    fitted.input = {text, size, align, lineSpacing, wraps, room};
    const std::vector<Letter> letters = ReadLetters(text, size);
    for (fitted.shrink = 1;; fitted.shrink *= kShrinkStep) {
        // The layout is made at full size and scaled afterwards, so the row may be wider by as
        // much: at a shrink of 0.5, a room of 100 wraps at 200.
        const float wrapWidth = wraps ? room.x / fitted.shrink : 0;
        fitted.layout = TextLayout::Of(letters, {wrapWidth, ShareOf(align), lineSpacing});
        const Vec2 taken = fitted.layout.size * fitted.shrink;
        // A side of zero sets no limit.
        const bool fits = (room.x <= 0 || taken.x <= room.x) && (room.y <= 0 || taken.y <= room.y);
        if (fits || fitted.shrink < kSmallestShrink) return fitted;
    }
}

void Label::Draw(Painter& painter) const {
    // This also brings `fitted.shrink` up to date, so it has to come before the scale.
    const TextLayout& layout = Fit(painter.ArtScale()).layout;
    const float scale = fitted.shrink * painter.ArtScale();
    const Vec2 share{ShareOf(align), ShareOf(verticalAlign)};
    // From the anchor to the text's top left: a centred text of 100 by 20 goes 50 to the left and
    // 10 up.
    const Vec2 topLeft = node->Area().At(share) + layout.size * scale * Vec2{-share.x, 1 - share.y};

    // The outline keeps its own colour, and only fades with the text.
    painter.style.tint = Color().WithAlpha(painter.style.tint.a);
    const auto drawAll = [&](float thickness, float drop, auto colorOf) {
        for (const Letter& letter : layout.letters) {
            const float letterSize = letter.size * scale;
            painter.DrawLetter(letter.code, topLeft + letter.position * scale - Vec2{0, drop * letterSize},
                               letterSize, thickness * letterSize, colorOf(letter));
        }
    };
    const auto rim = [&](const Letter&) { return outlineColor; };
    // Each layer covers all letters before the next begins, so no rim or shadow hides a
    // neighbour's face.
    if (outline > 0 && shadow > 0) drawAll(outline, shadow, rim);
    if (outline > 0) drawAll(outline, 0, rim);
    // The tint already carries the label's alpha, which would otherwise count twice.
    drawAll(kExtraWeight, 0, [&](const Letter& letter) { return letter.color.value_or(color.WithAlpha(1)); });
}

}  // namespace ember
