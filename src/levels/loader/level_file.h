#pragma once

#include <optional>
#include <string>

#include "levels/loader/level_map.h"
#include "levels/loader/mark_meanings.h"

namespace ember {

/// A level as its file `levels/Level_N.yaml` describes it: a name, its idea, its theme, a map, and what the
/// marks of the map stand for. `levels/common.yaml` holds the parts, marks and themes of every level.
class LevelFile {
public:
    /// Checks all of it; what is wrong fails with the file and the line.
    explicit LevelFile(const Data& source);

    /// That of a scene, read once; nothing when the scene is no level or has no file.
    static const LevelFile* Find(const std::string& scene);

    const std::string& Name() const { return name; }
    const LevelMap& Map() const { return map; }
    /// The nodes of its scene.
    Data Nodes() const;
    /// Where a mark that the map holds once stands; nothing for one that it holds more often or not at all.
    std::optional<Vec2> PointOf(char mark) const;

private:
    /// What the shared parts are given, as `$name`.
    Data Values() const;
    void CheckMarks() const;
    Data Objects() const;

    Data file;
    std::string name;
    Data theme;
    LevelMap map;
    MarkMeanings meanings;
};

}  // namespace ember
