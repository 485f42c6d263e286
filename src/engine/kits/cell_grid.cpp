/*
 * Holds a text map as rows of equal length and answers lookups on them. The text constructor turns
 * the lines over so that row 0 is the bottom one, and pads each to `width`; `At`, `Nearest` and
 * `Boxes` count on both.
 */
#include "engine/kits/cell_grid.h"

#include "engine/core/text.h"

namespace ember {

CellGrid::CellGrid(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    for (const std::string_view line : Split(text, '\n')) {
        rows.emplace_back(line);
        width = std::max<int>(width, line.size());
    }
    std::ranges::reverse(rows);
    for (std::string& row : rows) row.resize(width, kBlank);
}

CellGrid::CellGrid(int columnCount, int rowCount, char everywhere)
    : width(columnCount), rows(rowCount, std::string(columnCount, everywhere)) {}

char CellGrid::At(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < Height() ? rows[y][x] : kBlank;
}

char CellGrid::Nearest(int x, int y) const {
    // The empty case goes first, because clamping to an upper bound of -1 would be undefined.
    return IsEmpty() ? kBlank : rows[std::clamp(y, 0, Height() - 1)][std::clamp(x, 0, width - 1)];
}

std::vector<Rect> CellGrid::Boxes(std::string_view kinds) const {
    std::vector<Rect> boxes;
    for (int y = 0; y < Height(); ++y) {
        const std::string& row = rows[y];
        for (size_t from = row.find_first_of(kinds); from < row.size();) {
            const size_t to = std::min(row.find_first_not_of(kinds, from), row.size());
            const Rect run{Vec2(from, y), Vec2(to, y + 1)};
            // A run extends a box only when it starts at the same left edge and ends right at the
            // box's top right corner. Two rows of "##" become one box; "#" above "##" starts a
            // second.
            const auto below = std::ranges::find_if(boxes, [&](const Rect& box) {
                return box.min.x == run.min.x && box.max == Vec2{run.max.x, run.min.y};
            });
            if (below == boxes.end()) boxes.push_back(run);
            else below->max = run.max;
            from = row.find_first_of(kinds, to);
        }
    }
    return boxes;
}

void Decode(const Data& data, CellGrid& grid) { grid = CellGrid(data.Text()); }

}  // namespace ember
