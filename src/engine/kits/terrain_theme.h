#pragma once

#include <string>
#include <vector>

#include "engine/data/schema.h"
#include "engine/graphics/picture.h"

namespace ember {

/// Pictures that are strewn over the terrain, each in the given share of the places that could take one.
struct Dressing {
    std::vector<Picture> images;
    float chance = 0;

    static void Describe(Schema<Dressing>& schema);
};

/// How terrain looks: an entry of terrain.yaml. A tile is centred on a point where four cells meet, and
/// reaches at most to their middles. Tiles are drawn for rock on the right, and mirrored for the left.
struct TerrainTheme {
    /// Each place takes one of them.
    using Tiles = std::vector<Picture>;

    /// Where all four cells are solid.
    Color fill;
    /// Where two are.
    Tiles top, side, underside;
    /// Where one is.
    Tiles topCorner, bottomCorner;
    /// Where three are: at the foot of a wall, and at its head.
    Tiles floorNook, ceilingNook;
    /// Within the rock; a relic takes the place of a speck.
    Dressing specks, relics;
    /// Standing on it, and hanging from it.
    Dressing growth, hangings;

    static void Describe(Schema<TerrainTheme>& schema);
    /// Throws a `Fault` when there is none. It lives as long as the engine.
    static const TerrainTheme& Named(const std::string& name);
};

/// In data, a theme is its name.
void Decode(const Data& data, const TerrainTheme*& theme);

}  // namespace ember
