/*
 * Writes a YAML scene that sets out figures of one rig in a grid, each a still skeleton above a
 * captioned strip of ground. The cells come from the matching skins if the sheet names any, and
 * otherwise from moments spread over each animation. Build then places them in reading order
 * around the origin; it divides by the number of columns, which must be at least 1.
 */
#include "contact_sheet.h"

#include <fmt/ranges.h>

#include "engine/skeleton/rig.h"

namespace ember {
namespace {

/// Art units from the bottom of a cell to the ground that its figure stands on.
constexpr float kGround = 22;

struct Cell {
    std::string caption;
    std::vector<std::string> skins;
    std::string animation;
    float time = 0;
};

std::vector<Cell> SkinCells(const ContactSheet& sheet) {
    std::vector<Cell> cells;
    for (const std::string& skin : Rig::Named(sheet.rig).SkinNames()) {
        if (std::ranges::none_of(sheet.skins,
                                 [&](const std::string& start) { return skin.starts_with(start); }))
            continue;
        // Each cell gets its own copy of the wear, so the skin added next dresses this figure
        // alone.
        cells.push_back({skin, sheet.wear, sheet.animations.empty() ? "" : sheet.animations[0]});
        cells.back().skins.push_back(skin);
    }
    return cells;
}

std::vector<Cell> FrameCells(const ContactSheet& sheet) {
    std::vector<Cell> cells;
    for (const std::string& name : sheet.animations) {
        const RigAnimation& animation = Rig::Named(sheet.rig).AnimationNamed(Data(name, {}));
        // A cycle ends as it began, so its end is left out: with 10 columns, a length of 1 is
        // shown from 0 to 0.9. Other animations divide by 9 and show their end in the last column.
        // The minimum of 1 avoids a division by zero with a single column.
        const int steps = std::max(1, animation.isCycle ? sheet.columns : sheet.columns - 1);
        for (int i = 0; i < sheet.columns; ++i) {
            const float time = animation.length * i / steps;
            cells.push_back({i == 0 ? name : fmt::format("{:.2f}", time), sheet.wear, name, time});
        }
    }
    return cells;
}

}  // namespace

std::pair<std::string, Vec2> ContactSheet::Build() const {
    const std::vector<Cell> cells = skins.empty() ? FrameCells(*this) : SkinCells(*this);
    // Rounds up: 23 cells in 10 columns make 32 / 10 = 3 rows. Without cells there is still one
    // row, so the picture has a height.
    const int rows = std::max<int>(1, (cells.size() + columns - 1) / columns);
    const Vec2 room(cell[0], cell[1]);
    const Vec2 size = room * Vec2(columns, rows);
    std::string scene =
        fmt::format("camera: {{Camera: {{size: {}, background: '#a9dfe4'}}}}\n", size.y / 2 * kWorldArtScale);
    for (int i = 0; const Cell& shown : cells) {
        // Y points up, so the first cells get the highest row. Of 3 rows with 10 columns, cell 12
        // lands in row 3 - 1 - 1 = 1, column 2.
        const int row = rows - 1 - i / columns;
        const Vec2 corner = room * Vec2(i % columns, row) - size / 2;
        const Vec2 at = (corner + Vec2{room.x / 2, kGround}) * kWorldArtScale;
        scene += fmt::format(R"(
cell{}:
  at: [{}, {}]
  Skeleton: {{rig: {}, skins: {}, animation: "{}", startTime: {}, loop: false, speed: 0, order: 1}}
  children:
    ground: {{at: [0, -0.17], size: [{}, 0.34], Mesh: {{color: "#6f9f8f"}}, Label: {{text: "{}", size: 13, order: 2}}}}
)",
                             i++, at.x, at.y, rig, shown.skins, shown.animation, shown.time,
                             (room.x - 2) * kWorldArtScale, shown.caption);
    }
    // Art units times zoom give pixels: 10 columns and 3 rows of 110 by 150 at 1.5 come to 1650 by
    // 675.
    return {scene, size * zoom};
}

}  // namespace ember
