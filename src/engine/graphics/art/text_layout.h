#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace ember {

struct Letter {
    char32_t code;
    float size;
    /// Set inside a `<color>` tag.
    std::optional<Color> color;
    /// The start of its baseline, from the top left of the text.
    Vec2 position;
};

/// Reads UTF-8 text with the tags `<size=40>`, `<size=50%>` and `<color=#rrggbb>` (or a colour's name), and
/// their closing tags. Anything else in angle brackets is text.
std::vector<Letter> ReadLetters(std::string_view text, float size);

/// The text as a reader sees it.
std::string WithoutTags(std::string_view text);

/// Letters set in lines. Its height runs from the top of the first line's capitals to the last baseline.
struct TextLayout {
    struct Rules {
        /// Lines break at blanks to stay within this width; at 0 they break only at line feeds.
        float wrapWidth = 0;
        /// 0 is flush left, 0.5 centred, 1 flush right.
        float align = 0;
        float lineSpacing = 1;
    };

    std::vector<Letter> letters;
    Vec2 size;

    static TextLayout Of(const std::vector<Letter>& letters, const Rules& rules);
};

}  // namespace ember
