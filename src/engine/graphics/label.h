#pragma once

#include <string>

#include "engine/graphics/art/text_layout.h"
#include "engine/graphics/renderer.h"

namespace ember {

/// Outlined text, in the world or on a canvas. On a node with a size it wraps, and shrinks if it must, to
/// stay inside the node's rectangle; on one without, it is aligned about the node's origin.
class Label final : public Renderer {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Bottom, Middle, Top };

    /// May hold `<size>` and `<color>` tags.
    std::string text;
    /// In art units.
    float size = 32;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    /// Off, it stays on one line and shrinks instead, as the text of a button does.
    bool wraps = true;
    /// The outline's width, and how far its shadow drops, as shares of the size.
    float outline = 0.12f;
    float shadow = 0.07f;
    Color outlineColor = Color::Hex(0x1d1a33);

    static void Describe(Schema<Label>& schema);

    void SetText(const std::string& next) { text = next; }
    std::string PlainText() const { return WithoutTags(text); }
    /// The size that it is drawn at on a canvas, after any shrinking.
    float FittedSize() const { return size * Fit(1).shrink; }

    void Draw(Painter& painter) const override;

private:
    /// A layout, in art units, with what it was made from.
    struct Fitted {
        std::tuple<std::string, float, Align, float, bool, Vec2> input;
        TextLayout layout;
        float shrink = 1;
    };

    const Fitted& Fit(float artScale) const;

    mutable Fitted fitted;
};

}  // namespace ember
