#pragma once

#include <map>
#include <span>

#include "engine/core/color.h"
#include "engine/graphics/picture.h"

namespace ember {

class Rig;

/// What each slot of a rig shows when some skins are worn together.
struct Outfit {
    struct Piece {
        /// The pictures of that look, back to front; those of "plain" for a look that the skins lack.
        std::span<const Picture> Pictures(const std::string& look) const;

        std::map<std::string, std::vector<Picture>> looks;
        /// For a line: one for each stretch, the last serving for the rest. Without any it is not drawn.
        std::vector<Color> colors;
        float width = 0;
    };

    /// Later skins go over earlier ones, and all over the rig's skin "default" if it has one.
    static Outfit Compose(const Rig& rig, std::span<const std::string> skins);

    /// By slot.
    std::vector<Piece> pieces;
};

}  // namespace ember
