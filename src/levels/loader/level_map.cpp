/*
 * Turns the drawn map into a grid when it is built, gathering its marks and refusing tabs; later
 * searches scan that grid. Rows count up from the bottom, so each scan runs from the highest row
 * down to follow the order of the file.
 */
#include "levels/loader/level_map.h"

#include <utility>

#include "engine/core/text.h"

namespace ember {

LevelMap::LevelMap(Data source) : text(std::move(source)) {
    if (!text.IsScalar() || Trim(text.Text()).empty())
        text.Fail("the map is missing; draw it under 'map: |'");
    cells = CellGrid(text.Text());
    for (int row = cells.Height() - 1; row >= 0; --row) {
        for (int column = 0; column < cells.Width(); ++column) {
            const char cell = cells.At(column, row);
            if (cell == '\t') Data(PlaceOfRow(row)).Fail("a tab in the map; draw open cells as dots");
            if (IsMark(cell) && marks.find(cell) == marks.npos) marks += cell;
        }
    }
}

std::vector<MarkedSpot> LevelMap::SpotsOf(char mark, bool inRuns) const {
    std::vector<MarkedSpot> spots;
    for (int row = cells.Height() - 1; row >= 0; --row) {
        for (int column = 0; column < cells.Width(); ++column) {
            if (cells.At(column, row) != mark) continue;
            int end = column + 1;
            while (inRuns && cells.At(end, row) == mark) ++end;
            // A run over columns 3 to 5 has `end` 6, so its point is at x 4.5 and its width is 3.
            spots.push_back({mark, Vec2((column + end) / 2.0f, row), end - column, PlaceOfRow(row)});
            // The loop's own step then lands on `end`, so no run is reported twice.
            column = end - 1;
        }
    }
    return spots;
}

Data::Place LevelMap::PlaceOfRow(int row) const {
    // The text of a block starts on the line after its key.
    Data::Place place = text.Where();
    // With ten rows, row 9 is one line below the key and row 0 is ten below.
    place.line += cells.Height() - row;
    return place;
}

}  // namespace ember
