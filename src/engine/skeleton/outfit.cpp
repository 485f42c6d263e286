/*
 * Works out which pictures or line colours each slot of a rig shows for the skins worn. `Compose`
 * puts the skins on a `Wardrobe` one after another, which keeps the latest data for each part and
 * the latest palette. Only then is the data turned into pieces, so the final palette also applies
 * to parts that came from earlier skins.
 */
#include "engine/skeleton/outfit.h"

#include "engine/data/assets.h"
#include "engine/skeleton/rig.h"

namespace ember {
namespace {

constexpr int kMaxSkinDepth = 16;

/// What the skins put on so far say of each part.
struct Wardrobe {
    void PutOn(const Rig::Skin& skin, int depth) {
        // Ends the recursion when skins name each other in a circle through `like`.
        if (depth > kMaxSkinDepth) skin.data.Fail("a skin is like itself");
        for (const Data& other : skin.data["like"].OneOrMany()) {
            const Rig::Skin* base = rig.FindSkin(other.Text());
            if (!base) other.Fail("unknown skin '{}'", other.Text());
            // Bases go on first, so that this skin's own palette and parts replace theirs.
            PutOn(*base, depth + 1);
        }
        if (!skin.palette.empty()) palette = skin.palette;
        for (const Data::Entry& entry : skin.data.Entries()) {
            if (entry.Name() == "like" || entry.Name() == "palette") continue;
            if (!std::ranges::count(rig.layout.slots, entry.Name(), &RigLayout::Slot::part))
                entry.key.Fail("unknown part '{}'", entry.Name());
            // Replaces the part's whole entry; looks from an earlier skin are not merged in.
            parts[entry.Name()] = entry.value;
        }
    }

    std::vector<Picture> PicturesOf(const Data& names) const {
        std::vector<Picture> pictures;
        for (const Data& written : names.OneOrMany()) {
            std::string name = written.Text();
            // With the palette "red", "arm_*" becomes "arm_red:red" and "arm" becomes "arm:red",
            // while "arm:blue" stays as it is. Only the first star is replaced.
            if (const size_t star = name.find('*'); star != name.npos) name.replace(star, 1, palette);
            if (!palette.empty() && name.find(':') == name.npos) name += ":" + palette;
            pictures.push_back(Data(name, written.Where()).As<Picture>());
        }
        return pictures;
    }

    Color ColorOf(const Data& name) const {
        // A plain name is looked up in the current palette first; without an entry there, it is
        // read as a colour itself.
        const Data& own = name.IsScalar() ? Assets::Manifest()["palettes"][palette][name.Text()] : name;
        return (own ? own : name).As<Color>();
    }

    Outfit::Piece LineOf(const Data& data, float width) const {
        if (data.IsMap()) data.AllowOnly({"color", "width"});
        Outfit::Piece piece{.width = data.IsMap() ? data["width"].Or(width) : width};
        for (const Data& color : (data.IsMap() ? data.Require("color") : data).OneOrMany())
            piece.colors.push_back(ColorOf(color));
        return piece;
    }

    Outfit::Piece LooksOf(const Data& data) const {
        // Data without named looks goes under "plain", the look that `Pictures` falls back on.
        if (!data.IsMap()) return {{{"plain", PicturesOf(data)}}};
        Outfit::Piece piece;
        for (const Data::Entry& look : data.Entries()) piece.looks[look.Name()] = PicturesOf(look.value);
        return piece;
    }

    const Rig& rig;
    std::map<std::string, Data> parts;
    std::string palette;
};

}  // namespace

std::span<const Picture> Outfit::Piece::Pictures(const std::string& look) const {
    auto found = looks.find(look);
    if (found == looks.end()) found = looks.find("plain");
    return found == looks.end() ? std::span<const Picture>() : found->second;
}

Outfit Outfit::Compose(const Rig& rig, std::span<const std::string> skins) {
    Wardrobe wardrobe{rig};
    if (const Rig::Skin* base = rig.FindSkin("default")) wardrobe.PutOn(*base, 0);
    for (const std::string& name : skins) {
        const Rig::Skin* skin = rig.FindSkin(name);
        if (!skin) throw Fault("the rig '{}' has no skin '{}'", rig.name, name);
        wardrobe.PutOn(*skin, 0);
    }
    Outfit outfit;
    for (const RigLayout::Slot& slot : rig.layout.slots) {
        // A part that no skin names gets empty data here, so that its slot still takes up a place
        // and `pieces` stays in step with the slots.
        const Data& data = wardrobe.parts[slot.part];
        outfit.pieces.push_back(slot.IsLine() ? wardrobe.LineOf(data, slot.width) : wardrobe.LooksOf(data));
    }
    return outfit;
}

}  // namespace ember
