/*
 * Turns tagged UTF-8 text into placed letters in two stages. `ReadLetters` eats the text from the
 * front: a tag that it knows changes the stacks of open sizes and colours, and anything else
 * becomes a letter that carries the top of both. `TextLayout::Of` then cuts the letters into rows
 * and gives each its place. `WithoutTags` uses the same tag reader, so both agree on what is a
 * tag.
 */
#include "engine/graphics/art/text_layout.h"

#include <algorithm>
#include <bit>
#include <span>

#include "engine/core/text.h"
#include "engine/data/assets.h"
#include "engine/graphics/art/font.h"

namespace ember {
namespace {

using Row = std::span<const Letter>;

/// Takes one character off the front of UTF-8 text; a broken one reads as "?".
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading ones of the first byte give the sequence's length, and none means ASCII. Exactly
    // one marks a continuation byte, which cannot start a character.
    const size_t length = std::countl_one(lead);
    const bool isWhole = length >= 2 && length <= std::min<size_t>(4, text.size());
    char32_t code = length == 0 ? lead : isWhole ? lead & 0xff >> length : '?';
    // Each further byte adds its low six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29, which
    // is E9.
    for (size_t i = 1; isWhole && i < length; ++i) code = code << 6 | (text[i] & 0x3f);
    text.remove_prefix(isWhole ? length : 1);
    return code;
}

/// The sizes and colours of the tags that are open.
struct Markup {
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};

    /// Takes a tag off the front of the text, if one stands there.
    bool TakeTag(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // The bottom entry is the default and stays, so a surplus closing tag changes nothing and
        // `back()` stays valid.
        if (tag == "/size") sizes.resize(std::max<size_t>(sizes.size() - 1, 1));
        else if (tag == "/color") colors.resize(std::max<size_t>(colors.size() - 1, 1));
        else if (tag.starts_with("size=")) return OpenSize(value);
        else if (tag.starts_with("color=")) return OpenColor(value);
        else return false;
        return true;
    }

    bool OpenSize(std::string_view value) {
        const bool isShare = value.ends_with('%');
        const float number = ParseNumber<float>(value.substr(0, value.size() - isShare)).value_or(0);
        // A share is of the bottom size, not of the enclosing tag's: over 40, `50%` gives 20
        // however deeply it is nested.
        if (number > 0) sizes.push_back(isShare ? sizes.front() * number / 100 : number);
        return number > 0;
    }

    bool OpenColor(std::string_view value) {
        const Data& named = Assets::Manifest()["colors"][value];
        const std::optional<Color> color = Color::Parse(named ? named.Text() : value);
        if (color) colors.push_back(color);
        return color.has_value();
    }
};

float AdvanceOf(const Letter& letter) { return Font::Get().Advance(letter.code) * letter.size; }

float WidthOf(Row row) {
    float width = 0;
    for (const Letter& letter : row) width += AdvanceOf(letter);
    return width;
}

/// Where the row that starts at the front ends: at a line feed, or at the last blank before it gets too wide.
size_t EndOfRow(Row rest, float wrapWidth) {
    size_t lastBlank = 0;
    float width = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].code == '\n') return i;
        if (rest[i].code == ' ') lastBlank = i;
        width += AdvanceOf(rest[i]);
        // A blank at index 0 does not count, so a wrapped row is never empty. A word too wide by
        // itself overruns, up to the next blank.
        if (wrapWidth > 0 && width > wrapWidth && lastBlank > 0) return lastBlank;
    }
    return rest.size();
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, float size) {
    Markup markup{{size}};
    std::vector<Letter> letters;
    while (!text.empty()) {
        if (!markup.TakeTag(text))
            letters.push_back({TakeCharacter(text), markup.sizes.back(), markup.colors.back()});
    }
    return letters;
}

std::string WithoutTags(std::string_view text) {
    Markup markup{{1}};
    std::string plain;
    while (!text.empty()) {
        if (markup.TakeTag(text)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

TextLayout TextLayout::Of(const std::vector<Letter>& letters, const Rules& rules) {
    TextLayout layout;
    for (Row rest = letters; !rest.empty();) {
        const Row row = rest.first(EndOfRow(rest, rules.wrapWidth));
        // A row is empty only when a line feed comes first, whose own size then sets the height.
        const float tallest = row.empty() ? rest[0].size : std::ranges::max(row, {}, &Letter::size).size;
        const bool isFirst = rest.size() == letters.size();
        layout.size.y += tallest * (isFirst ? Font::kCapitalHeight : Font::kLineHeight * rules.lineSpacing);
        layout.size.x = std::max(layout.size.x, WidthOf(row));
        // Rows are aligned about x = 0 until the widest is known, and then all shift together.
        // Centred, a row of 60 in a text 100 wide starts at -30 and ends up at 20.
        Vec2 pen{-WidthOf(row) * rules.align, -layout.size.y};
        for (Letter letter : row) {
            letter.position = pen;
            pen.x += AdvanceOf(letter);
            if (letter.code > ' ') layout.letters.push_back(letter);
        }
        rest = rest.subspan(std::min(row.size() + 1, rest.size()));
    }
    for (Letter& letter : layout.letters) letter.position.x += layout.size.x * rules.align;
    return layout;
}

}  // namespace ember
