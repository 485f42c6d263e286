/*
 * Reads a rig's YAML, joined with that of the rigs it extends, and answers for its skins, outfits
 * and animations by name. `Rig::Named` leads to `AllSections`, which calls itself for the rig
 * extended, and the constructor builds the layout and the skin list from the result. Outfits and
 * animations wait until they are asked for, then stay in mutable maps behind const methods. One
 * animation may need others by name, so `FindAnimation`, `Derive` and `RigAnimation::Read` call
 * one another.
 */
#include "engine/skeleton/rig.h"

#include "engine/data/assets.h"

namespace ember {
namespace {

constexpr std::string_view kFolder = "rigs/";
constexpr int kMaxExtensions = 8;

/// The files of one rig as one map. A name may be given only once in each section.
Data OwnSections(const std::string& name) {
    const std::string path = std::string(kFolder) + name;
    std::vector<std::string> files = Assets::List(path, ".yaml");
    // The single file is read only when the folder of that name holds no YAML.
    if (files.empty()) files.push_back(path + ".yaml");
    Data sections;
    for (const std::string& file : files) {
        const Data& part = Assets::ReadYaml(file);
        part.AllowOnly({"extends", "bounds", "outline", "outlineColor", "bones", "slots", "forms", "skins",
                        "poses", "animations", "variants"});
        for (const Data::Entry& section : part.Entries()) {
            if (!section.value.IsMap()) continue;
            for (const Data::Entry& entry : section.value.Entries()) {
                if (sections[section.Name()].Has(entry.Name()))
                    entry.key.Fail("'{}' is given twice", entry.Name());
            }
        }
        sections = sections.MergedWith(part);
    }
    return sections;
}

/// Bones and slots are merged field by field, but a skin, pose or animation replaces its namesake whole.
Data AllSections(const std::string& name, int depth) {
    Data own = OwnSections(name);
    if (!own["extends"]) return own;
    // The depth stands in for a cycle check: rigs that extend each other would otherwise keep this
    // calling itself without end. The rig asked for has depth 0.
    if (depth > kMaxExtensions) own["extends"].Fail("a rig extends itself");
    Data inherited = AllSections(own["extends"].Text(), depth + 1);
    for (const char* section : {"skins", "poses", "animations"}) {
        Data::Map cleared;
        // Each own name is first laid over the inherited section with an empty value, so that no
        // field of the old entry is left to mix with the new one. An animation written without a
        // value thus takes the inherited one away, and `AnimationNames` passes over it.
        for (const Data::Entry& entry : own[section].Entries()) cleared.push_back({entry.key, {}});
        inherited = inherited.MergedWith(Data::MapOf(section, Data(std::move(cleared), own.Where())));
    }
    return inherited.MergedWith(own);
}

/// What stands for the `*` when the name fits the pattern.
std::optional<std::string> Match(const Data& pattern, const std::string& name) {
    const size_t star = pattern.Text().find('*');
    if (star == name.npos || pattern.Text().size() == 1) pattern.Fail("expected a name with a * in it");
    const std::string prefix = pattern.Text().substr(0, star);
    const std::string suffix = pattern.Text().substr(star + 1);
    const size_t fixed = prefix.size() + suffix.size();
    // The `*` must stand for at least one character. For `*_hurt` and `walk_hurt`, `fixed` is 5
    // and the answer is `walk`, while `_hurt` alone does not fit. The answer is therefore shorter
    // than the name, so the search for a base in `Derive` comes to an end.
    if (name.size() <= fixed || !name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
    return name.substr(prefix.size(), name.size() - fixed);
}

}  // namespace

// Members are set in the order in which the class declares them. `data` comes after those that
// read `sections`, so it can take the sections over; the body must then read `data`.
Rig::Rig(std::string rigName, Data sections)
    : name(std::move(rigName)),
      layout(sections.Require("bones"), sections["slots"]),
      bounds(sections.Require("bounds").As<Rect>()),
      outline(sections["outline"].Or(0.0f)),
      outlineColor(sections["outlineColor"].Or(Color::Hex(0))),
      data(std::move(sections)) {
    for (const Data::Entry& skin : data["skins"].Entries()) AddSkin(skin);
}

const Rig& Rig::Named(const std::string& name) {
    return Assets::Cached<Rig>(name, [&] { return Rig(name, AllSections(name, 0)); });
}

std::set<std::string> Rig::AllNames() {
    std::set<std::string> names;
    for (const std::string& file : Assets::List("rigs", ".yaml")) {
        // `rigs/hero.yaml` and `rigs/hero/skins.yaml` both give `hero`, which the set keeps once.
        const std::string path = file.substr(kFolder.size());
        names.insert(path.substr(0, path.find_first_of("/.")));
    }
    return names;
}

void Rig::AddSkin(const Data::Entry& skin) {
    const size_t star = skin.Name().find('*');
    if (star == std::string::npos) {
        skins.push_back({skin.Name(), {skin.value, skin.value["palette"].Or<std::string>("")}});
        return;
    }
    // A starred skin becomes one skin for each form, with the form's value as its palette:
    // `knight*` and the form `Red: crimson` give `knightRed` with the palette `crimson`.
    for (const Data::Entry& form : data.Require("forms").Entries())
        skins.push_back(
            {std::string(skin.Name()).replace(star, 1, form.Name()), {skin.value, form.value.Text()}});
}

const Rig::Skin* Rig::FindSkin(const std::string& skin) const {
    const auto found = std::ranges::find(skins, skin, &decltype(skins)::value_type::first);
    return found == skins.end() ? nullptr : &found->second;
}

const Outfit& Rig::OutfitOf(const std::vector<std::string>& worn) const {
    // The key is the whole list in order, so the same skins in another order make another outfit.
    // `Compose` runs before anything is stored, so a fault leaves no entry behind.
    const auto known = outfits.find(worn);
    return known != outfits.end() ? known->second
                                  : outfits.emplace(worn, Outfit::Compose(*this, worn)).first->second;
}

const RigAnimation* Rig::FindAnimation(const std::string& animation) const {
    // A name that is neither written nor derived is stored too, as an empty optional, and is not
    // worked out again. The pointers handed out stay good because a map does not move its elements
    // when others are added.
    auto known = animations.find(animation);
    if (known == animations.end()) {
        const Data& written = data["animations"][animation];
        // A finished name is found in `animations` above, so meeting one here a second time means
        // that its reading is still under way: `a` is like `b`, and `b` is like `a`.
        if (written && !beingRead.insert(animation).second) written.Fail("'{}' is like itself", animation);
        try {
            known = animations
                        .emplace(animation,
                                 written ? RigAnimation::Read(*this, animation, written) : Derive(animation))
                        .first;
        } catch (const Fault&) {
            // Without this, asking again after a fault would report a loop instead of the real
            // mistake.
            beingRead.erase(animation);
            throw;
        }
    }
    return known->second ? &*known->second : nullptr;
}

std::optional<RigAnimation> Rig::Derive(const std::string& animation) const {
    for (const auto& [pattern, variant] : data["variants"].Entries()) {
        const std::optional<std::string> baseName = Match(pattern, animation);
        const RigAnimation* base = baseName ? FindAnimation(*baseName) : nullptr;
        // A pattern may fit while its base does not exist; then the next pattern gets its turn.
        if (!base) continue;
        RigAnimation derived = *base;
        for (const auto& [overlay, targets] : variant.Entries()) {
            // An overlay without targets goes onto any base. Otherwise the targets are compared
            // with the base's `name`, which for a base that is itself derived is that of the
            // written original.
            if (!targets || std::ranges::count(targets.Items(), base->name, &Data::Text))
                derived.Overlay(AnimationNamed(overlay));
        }
        return derived;
    }
    return std::nullopt;
}

const RigAnimation& Rig::AnimationNamed(const Data& animation) const {
    const RigAnimation* found = FindAnimation(animation.Text());
    if (!found) animation.Fail("unknown animation '{}'", animation.Text());
    return *found;
}

const Data& Rig::PoseNamed(const Data& pose) const {
    const Data& found = data["poses"][pose.Text()];
    if (!found) pose.Fail("unknown pose '{}'", pose.Text());
    return found;
}

std::vector<std::string> Rig::AnimationNames() const {
    std::vector<std::string> names;
    for (const Data::Entry& entry : data["animations"].Entries()) {
        if (entry.value) names.push_back(entry.Name());
    }
    return names;
}

std::vector<std::string> Rig::SkinNames() const {
    std::vector<std::string> names;
    names.reserve(skins.size());
    for (const auto& [skin, content] : skins) names.push_back(skin);
    return names;
}

void Rig::LoadAll() const {
    for (const std::string& skin : SkinNames()) OutfitOf({skin});
    for (const std::string& animation : AnimationNames()) FindAnimation(animation);
    // Derived names cannot be listed from a pattern, so the animations that the variants refer to
    // are checked instead.
    for (const Data::Entry& variant : data["variants"].Entries()) {
        for (const auto& [overlay, targets] : variant.value.Entries()) {
            AnimationNamed(overlay);
            for (const Data& target : targets.Items()) AnimationNamed(target);
        }
    }
}

void Decode(const Data& data, const Rig*& rig) {
    try {
        rig = data ? &Rig::Named(data.Text()) : nullptr;
    } catch (const Fault& fault) {
        // Fails again with the same message, but at the place that named the rig.
        data.Fail("{}", fault.what());
    }
}

}  // namespace ember
