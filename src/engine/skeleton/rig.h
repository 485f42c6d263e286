#pragma once

#include <set>

#include "engine/skeleton/outfit.h"
#include "engine/skeleton/rig_animation.h"
#include "engine/skeleton/rig_layout.h"

namespace ember {

/// A jointed figure with its skins and animations, from rigs/NAME.yaml or the files in rigs/NAME/. Skins and
/// animations are worked out when they are first asked for. docs/engine/skeletons.md gives the format.
class Rig {
public:
    struct Skin {
        Data data;
        std::string palette;
    };

    /// Throws a `Fault` when there is none.
    static const Rig& Named(const std::string& name);
    static std::set<std::string> AllNames();

    /// Null when there is none, written or derived.
    const RigAnimation* FindAnimation(const std::string& animation) const;
    const Skin* FindSkin(const std::string& skin) const;
    /// Throws a `Fault` for a skin that the rig lacks.
    const Outfit& OutfitOf(const std::vector<std::string>& worn) const;

    /// For names in the rig's own data: both fail at that place.
    const RigAnimation& AnimationNamed(const Data& animation) const;
    const Data& PoseNamed(const Data& pose) const;

    /// In the order written, without the animations that are derived.
    std::vector<std::string> AnimationNames() const;
    std::vector<std::string> SkinNames() const;
    /// Works out every skin and animation, so that a mistake in any of them shows.
    void LoadAll() const;

    const std::string name;
    const RigLayout layout;
    /// In art units: all that it can cover, and the width of the rim around its lines.
    const Rect bounds;
    const float outline;
    const Color outlineColor;

private:
    Rig(std::string rigName, Data sections);

    void AddSkin(const Data::Entry& skin);
    std::optional<RigAnimation> Derive(const std::string& animation) const;

    Data data;
    std::vector<std::pair<std::string, Skin>> skins;
    mutable std::map<std::string, std::optional<RigAnimation>> animations;
    mutable std::map<std::vector<std::string>, Outfit> outfits;
    mutable std::set<std::string> beingRead;
};

void Decode(const Data& data, const Rig*& rig);

}  // namespace ember
