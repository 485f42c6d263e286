#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pugi {
class xml_document;
}

namespace ember {

/// One drawing of a sheet, ready to be rasterised. Lengths are in art units, and y runs up.
struct Symbol {
    /// Around the drawing's origin.
    Rect bounds;
    /// The part that stretches when it is nine-sliced; all of it when the symbol has no `data-slice`.
    Rect middle;
    /// The most pixels to an art unit that it deserves (`data-resolution`); a soft glow needs few.
    float maxResolution;
    /// Its shapes, with every `use` and `var()` worked out.
    std::string shapes;

    /// A whole SVG file that shows it at that size.
    std::string ToSvg(int width, int height) const;
};

/// An SVG file in art/, with one `symbol` for each picture.
class Sheet {
public:
    /// "ui" is art/ui.svg. Throws a `Fault` for a file that is missing or malformed.
    static const Sheet& Named(const std::string& name);

    std::vector<std::string> SymbolNames() const;
    /// `var(--main)` takes its colour from the manifest's palette of that name, or else from its `colors`.
    Symbol Extract(const std::string& id, const std::string& palette) const;

private:
    std::string file;
    std::shared_ptr<pugi::xml_document> document;
};

}  // namespace ember
