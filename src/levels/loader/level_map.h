#pragma once

#include <string>
#include <vector>

#include "engine/kits/cell_grid.h"

namespace ember {

/// One cell of a map that holds a mark, or a run of such cells along a row.
struct MarkedSpot {
    char mark = 0;
    /// The middle of the floor of its cells: where a figure that stands there has its feet.
    Vec2 point;
    int width = 1;
    /// Its row in the level's file.
    Data::Place place;
};

/// A level's map, one character for each unit: `#` is rock, a blank or a dot is open, and anything else is a
/// mark. Its bottom-left corner is the level's origin.
class LevelMap {
public:
    static constexpr std::string_view kRock = "#";
    static constexpr std::string_view kOpen = " .";

    static bool IsMark(char cell) { return kRock.find(cell) == kRock.npos && kOpen.find(cell) == kOpen.npos; }

    /// `text` is the map as the file holds it. What is wrong with it fails at its line.
    explicit LevelMap(Data source);

    const Data& Text() const { return text; }
    const CellGrid& Cells() const { return cells; }
    Vec2 Size() const { return Vec2(cells.Width(), cells.Height()); }

    /// The marks that it holds, each once, in the order in which they are first met, from the top.
    const std::string& Marks() const { return marks; }
    /// Every cell that holds the mark, from the top left; or, `inRuns`, every run of them along a row.
    std::vector<MarkedSpot> SpotsOf(char mark, bool inRuns) const;
    /// Where its row is in the file, and so where a fault in it belongs.
    Data::Place PlaceOfRow(int row) const;

private:
    Data text;
    CellGrid cells;
    std::string marks;
};

}  // namespace ember
