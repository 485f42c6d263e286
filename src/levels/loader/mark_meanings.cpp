/*
 * Builds the table from mark characters to what they place. Each entry is checked, then read
 * against the meaning that its mark already has, so the shared entries have to be added before a
 * level's own. A bad key or value fails at its own place in the file.
 */
#include "levels/loader/mark_meanings.h"

#include "engine/data/decode.h"
#include "engine/scene/blueprint.h"
#include "levels/loader/level_map.h"

namespace ember {
namespace {

constexpr std::string_view kLoaderKeys[] = {"once", "wide", "basin"};
/// They would be taken for paths in links.
constexpr std::string_view kUnfitMarks = "/*";

char MarkOf(const Data& key) {
    // The size is in bytes, so a character that UTF-8 spells with several is refused too.
    if (!key.IsScalar() || key.Text().size() != 1)
        key.Fail("a mark is one character; quote one that YAML reads otherwise, as \"~\"");
    const char mark = key.Text()[0];
    if (MarkMeanings::IsWaypoint(mark)) key.Fail("'{}' is a waypoint: digits place nothing", mark);
    if (!LevelMap::IsMark(mark) || kUnfitMarks.find(mark) != kUnfitMarks.npos)
        key.Fail("'{}' cannot be a mark", mark);
    return mark;
}

// Keeps the loader's own keys out of the node that is placed.
Data WithoutLoaderKeys(const Data& node) {
    Data::Map entries = node.Entries();
    std::erase_if(entries,
                  [](const Data::Entry& entry) { return std::ranges::count(kLoaderKeys, entry.Name()) > 0; });
    return Data(std::move(entries), node.Where());
}

}  // namespace

const MarkMeaning* MarkMeanings::Find(char mark) const {
    const auto found = meanings.find(mark);
    return found == meanings.end() ? nullptr : &found->second;
}

std::string MarkMeanings::Basins() const {
    std::string marks;
    for (const auto& [mark, meaning] : meanings) {
        if (meaning.basin) marks += mark;
    }
    return marks;
}

void MarkMeanings::Add(const Data& entries, bool isLevels) {
    if (!entries.IsMap() && entries) entries.Fail("the marks are a map from characters to templates");
    for (const Data::Entry& entry : entries.Entries()) {
        const char mark = MarkOf(entry.key);
        MarkMeaning meaning = Read(entry.value, Find(mark));
        // Set after reading, because a changed meaning starts as a copy of the earlier one, flag
        // included.
        meaning.isLevels = isLevels;
        meanings[mark] = std::move(meaning);
    }
}

MarkMeaning MarkMeanings::Read(const Data& entry, const MarkMeaning* before) const {
    // A bare name is short for a node whose only key is `use`.
    const Data node = entry.IsScalar() ? Data::MapOf("use", entry) : entry;
    if (!node.IsMap()) entry.Fail("a mark stands for a template's name or for a node");
    if (node["use"]) CheckTemplateExists(node["use"]);
    // Without `use`, an entry for a known mark changes it: if the shared one has `once` and the
    // level gives only `wide: true`, the result keeps the node and `once` and gains `wide`. With
    // `use` it starts afresh, all flags false.
    const bool changes = before && !node["use"];
    MarkMeaning meaning = changes ? *before : MarkMeaning{};
    meaning.node = changes ? before->node.MergedWith(WithoutLoaderKeys(node)) : WithoutLoaderKeys(node);
    meaning.once = node["once"].Or(meaning.once);
    meaning.wide = node["wide"].Or(meaning.wide);
    meaning.basin = node["basin"].Or(meaning.basin);
    return meaning;
}

}  // namespace ember
