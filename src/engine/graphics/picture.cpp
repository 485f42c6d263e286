/*
 * Resolves a picture's name to a source held in the asset cache, so that a picture is no more than
 * a pointer to it. An unset picture holds null, which gives an empty name and empty bounds.
 */
#include "engine/graphics/picture.h"

#include "engine/core/text.h"
#include "engine/data/assets.h"
#include "engine/graphics/art/sheet.h"

namespace ember {

struct Picture::Source {
    std::string name;
    Symbol symbol;
};

Picture::Picture(const std::string& name) {
    source = &Assets::Cached<Source>(name, [&] {
        const std::vector<std::string_view> parts = Split(name, ':');
        const std::string path(parts[0]);
        const std::string palette(parts.size() > 1 ? parts[1] : "");
        // The palette is already cut off, and the last slash splits the rest: "a/b/coin:ice" is
        // symbol `coin` of sheet `a/b` in palette `ice`.
        const size_t slash = path.rfind('/');
        if (slash == path.npos) throw Fault("a picture is named sheet/symbol, not '{}'", name);
        return Source{name, Sheet::Named(path.substr(0, slash)).Extract(path.substr(slash + 1), palette)};
    });
}

std::string Picture::Name() const { return source ? source->name : ""; }

Rect Picture::Bounds() const { return source ? source->symbol.bounds : Rect{}; }

const Symbol& Picture::Drawing() const {
    // There is no symbol to refer to, so this throws where Name and Bounds return something empty.
    if (!source) throw Fault("used a picture that is not set");
    return source->symbol;
}

void Decode(const Data& data, Picture& picture) {
    const std::string name = data ? data.Text() : "";
    try {
        picture = data ? Picture(name) : Picture();
    } catch (const Fault& fault) {
        // Reports the fault through the data that named the picture.
        data.Fail("{}", fault.what());
    }
}

}  // namespace ember
