#pragma once

#include <string>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/kits/cell_grid.h"
#include "engine/kits/terrain_theme.h"

namespace ember {

/// Rock and soil, outlined and dressed by a theme. The map's bottom-left corner is the node's origin. Without
/// a map it is a slab that fills the node's rectangle.
class Terrain final : public Renderer {
public:
    const TerrainTheme* theme = nullptr;
    CellGrid map;
    /// The characters that are rock. Nothing grows in a cell that holds anything but a blank or a dot.
    std::string solid = "#";
    /// The characters of open cells whose floor is bare rock: the beds of pools.
    std::string basins;
    /// The cells at the map's rim are drawn on outwards for ever, so that no screen sees an edge.
    bool runsOn = false;
    /// When it is created, it gives its node a collider for each of its `Boxes`.
    bool collides = false;

    static void Describe(Schema<Terrain>& schema);

    void SetTheme(const std::string& name) { theme = &TerrainTheme::Named(name); }
    /// The solid cells, merged into few and wide boxes in the node's space.
    std::vector<Rect> Boxes() const;

    void Draw(Painter& painter) const override;
    Rect LocalBounds() const override;

private:
    void OnLoad() override;
    void OnCreate() override;
};

}  // namespace ember
