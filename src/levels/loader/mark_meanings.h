#pragma once

#include <map>
#include <string>

#include "engine/data/data.h"

namespace ember {

/// What a mark of the maps stands for: a node, mostly a template, that is placed where the mark is.
struct MarkMeaning {
    /// The node, without the keys below.
    Data node;
    /// Every map holds it exactly once.
    bool once = false;
    /// A run of it along a row is one object, whose rectangle covers the run.
    bool wide = false;
    /// The floor of its cells is bare rock, as under a pool.
    bool basin = false;
    /// Those of a level must be in its map; those that hold for every level need not.
    bool isLevels = false;
};

/// The marks that hold in every level, with those of one level laid over them. A digit is a waypoint: it
/// places an empty node named like it, and no map holds it twice.
class MarkMeanings {
public:
    /// `entries` map marks to the names of templates, or to nodes.
    explicit MarkMeanings(const Data& entries) { Add(entries, false); }

    /// A level's own: a node without a `use` changes the one that holds for every level.
    void AddLevels(const Data& entries) { Add(entries, true); }

    /// Nothing for a waypoint.
    const MarkMeaning* Find(char mark) const;
    const std::map<char, MarkMeaning>& All() const { return meanings; }
    /// The marks whose cells have a floor of bare rock.
    std::string Basins() const;

    static bool IsWaypoint(char mark) { return mark >= '0' && mark <= '9'; }

private:
    void Add(const Data& entries, bool isLevels);
    MarkMeaning Read(const Data& entry, const MarkMeaning* before) const;

    std::map<char, MarkMeaning> meanings;
};

}  // namespace ember
