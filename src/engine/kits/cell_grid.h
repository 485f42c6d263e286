#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/data.h"

namespace ember {

/// A map drawn in characters, one for each unit. Cell (0, 0) is at the bottom left, and reaches to (1, 1).
class CellGrid {
public:
    static constexpr char kBlank = ' ';

    CellGrid() = default;
    /// One line for each row, from the top; short lines are filled up with blanks.
    explicit CellGrid(std::string_view text);
    CellGrid(int columnCount, int rowCount, char everywhere);

    int Width() const { return width; }
    int Height() const { return rows.size(); }
    bool IsEmpty() const { return width == 0; }

    /// Blank outside the map.
    char At(int x, int y) const;
    /// Outside the map, the nearest cell of its rim.
    char Nearest(int x, int y) const;

    /// Boxes that cover each cell holding one of `kinds` once. Each is as wide as it can be, so that a floor
    /// has no joints.
    std::vector<Rect> Boxes(std::string_view kinds) const;

private:
    int width = 0;
    /// From the bottom.
    std::vector<std::string> rows;
};

void Decode(const Data& data, CellGrid& grid);

}  // namespace ember
