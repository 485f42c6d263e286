/*
 * Draws terrain from a character grid and gives it colliders. `Terrain::Draw` scales the painter
 * until a cell is one unit, then hands the joints in view to `Mason`. A joint is a point where
 * four cells meet; a four-bit mask of its solid neighbours decides the fill, tile, mirroring and
 * dressing. Random choices are seeded from the joint, so they stay the same from frame to frame.
 * Colliders come from `Boxes`, once, at creation.
 */
#include "engine/kits/terrain.h"

#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/physics/shapes.h"

namespace ember {
namespace {

/// Which of the four cells around a joint of the grid are of some kind.
enum Around : unsigned {
    // The bit order matters: each right-hand bit is twice its left-hand one, and each lower bit
    // four times the upper one, which lets `Mirrored` and `UpsideDown` work by shifting.
    kNone = 0,
    kUpperLeft = 1,
    kUpperRight = 2,
    kLowerLeft = 4,
    kLowerRight = 8,
    kUpper = kUpperLeft | kUpperRight,
    kLower = kLowerLeft | kLowerRight,
    kRight = kUpperRight | kLowerRight,
    kAll = kUpper | kLower,
};

// `kLowerRight` (8) becomes `kLowerLeft` (4), while `kLower` (12) comes out unchanged, which is
// how `LayEdge` recognises a symmetric shape.
constexpr unsigned Mirrored(unsigned cells) { return (cells & kRight) >> 1 | (cells & ~kRight) << 1; }

constexpr unsigned UpsideDown(unsigned cells) { return (cells & kLower) >> 2 | (cells & kUpper) << 2; }

/// Draws a grid joint by joint, in a space where a cell is a unit.
struct Mason {
    enum class Purpose { Tile, Dressing };

    Painter& painter;
    const Terrain& terrain;
    const CellGrid& grid;
    const TerrainTheme& theme = *terrain.theme;

    /// Dressing goes on last, since it may reach over a neighbour's tile.
    void Draw(const Rect& joints) const {
        // Only whole joints inside the range count: 0.2 to 3.7 gives 1 to 3.
        const int left = std::ceil(joints.min.x), right = std::floor(joints.max.x);
        const int bottom = std::ceil(joints.min.y), top = std::floor(joints.max.y);
        for (int y = bottom; y <= top; ++y) LayRow(y, left, right);
        for (int y = bottom; y <= top; ++y) {
            for (int x = left; x <= right; ++x) Dress(x, y);
        }
    }

    unsigned CellsAround(int x, int y, std::string_view kinds) const {
        // Joint (x, y) is the lower left corner of cell (x, y). At joint (0, 0) of a map that does
        // not run on, only the upper right cell can be rock.
        const auto bit = [&](int column, int row, Around place) {
            const char cell = terrain.runsOn ? grid.Nearest(column, row) : grid.At(column, row);
            return kinds.find(cell) != kinds.npos ? place : kNone;
        };
        return bit(x - 1, y, kUpperLeft) | bit(x, y, kUpperRight) | bit(x - 1, y - 1, kLowerLeft) |
               bit(x, y - 1, kLowerRight);
    }

    /// Numbers that are the same for a joint whenever it is drawn. The grid's width keeps slabs from looking
    /// alike.
    RandomStream HashOf(int x, int y, Purpose purpose) const {
        std::uint64_t seed = static_cast<int>(purpose);
        // The cast to 16 bits keeps a negative coordinate from spilling its sign over the other
        // parts: -1 goes in as 65535.
        for (const int part : {grid.Width(), x, y}) seed = seed << 16 | static_cast<std::uint16_t>(part);
        return RandomStream(seed);
    }

    void LayRow(int y, int left, int right) const {
        for (int x = left; x <= right; ++x) {
            // Neighbouring joints amid solid rock share one rectangle: joints 2 to 4 fill from 1.5
            // to 4.5. Afterwards `x` stands on the joint that ended the run, which is laid before
            // the loop steps past it.
            const int first = x;
            while (x <= right && CellsAround(x, y, terrain.solid) == kAll) ++x;
            if (x > first) painter.Fill({{first - 0.5f, y - 0.5f}, {x - 0.5f, y + 0.5f}}, theme.fill);
            if (x <= right) LayEdge(x, y);
        }
    }

    // The bed of a basin is a ceiling turned over.
    void LayEdge(int x, int y) const {
        const unsigned rock = CellsAround(x, y, terrain.solid);
        if (rock == kNone) return;
        // Both lower cells must be rock and whatever is open above must be a basin. A flat bed,
        // mask 12, then takes the `underside` picture of mask 3, flipped vertically.
        const bool isBed = (rock & kLower) == kLower && (rock | CellsAround(x, y, terrain.basins)) == kAll;
        const unsigned shape = isBed ? UpsideDown(rock) : rock;
        const auto lay = [&](const TerrainTheme::Tiles& tiles, unsigned drawnFor) {
            if (shape != drawnFor && shape != Mirrored(drawnFor)) return;
            RandomStream hash = HashOf(x, y, Purpose::Tile);
            // A symmetric shape has no handedness, so chance may mirror it for variety; any other
            // is mirrored only when it is the left-hand version.
            const bool isMirrored = shape == Mirrored(shape) ? hash.Chance(0.5f) : shape != drawnFor;
            const Vec2 flip(isMirrored ? -1 : 1, isBed ? -1 : 1);
            painter.Draw(hash.Pick(tiles), Transform::From(Vec2(x, y), 0, flip));
        };
        // The masks and their mirror images are all different, so at most one of these draws. Only
        // the two diagonal masks match none, and go to `LayCrossing`.
        lay(theme.top, kLower);
        lay(theme.underside, kUpper);
        lay(theme.side, kRight);
        lay(theme.floorNook, kLower | kRight);
        lay(theme.ceilingNook, kUpper | kRight);
        lay(theme.bottomCorner, kUpperRight);
        lay(theme.topCorner, kLowerRight);
        if (rock == (kUpperLeft | kLowerRight) || rock == (kUpperRight | kLowerLeft)) LayCrossing(x, y, rock);
    }

    /// Two cells that touch at their corners only.
    void LayCrossing(int x, int y, unsigned rock) const {
        const float upperSide = rock & kUpperRight ? 1 : -1;
        painter.Draw(theme.bottomCorner[0], Transform::From(Vec2(x, y), 0, {upperSide, 1}));
        painter.Draw(theme.topCorner[0], Transform::From(Vec2(x, y), 0, {-upperSide, 1}));
    }

    void Dress(int x, int y) const {
        const unsigned rock = CellsAround(x, y, terrain.solid);
        // All four cells must be rock, blank or a dot; a joint that touches a basin cell, say,
        // stays bare.
        if (rock == kNone || (rock | CellsAround(x, y, " .")) != kAll) return;
        RandomStream hash = HashOf(x, y, Purpose::Dressing);
        const auto comesUp = [&](const Dressing& dressing) {
            return !dressing.images.empty() && hash.Chance(dressing.chance);
        };
        const auto strew = [&](const Dressing& dressing, Vec2 scatter) {
            const Vec2 place = Vec2(x, y) + scatter * Vec2{hash.Range(-1, 1), hash.Range(-1, 1)};
            const Vec2 flip(hash.Chance(0.5f) ? 1 : -1, 1);
            painter.Draw(hash.Pick(dressing.images), Transform::From(place, 0, flip));
        };
        // A joint without a relic still gets its own try for a speck: with chances of 0.1 and 0.5,
        // specks appear at 0.45 of the solid joints.
        if (rock == kAll && comesUp(theme.relics)) strew(theme.relics, {0.2f, 0.2f});
        else if (rock == kAll && comesUp(theme.specks)) strew(theme.specks, {0.25f, 0.25f});
        else if (rock == kLower && comesUp(theme.growth)) strew(theme.growth, {0.3f, 0});
        else if (rock == kUpper && comesUp(theme.hangings)) strew(theme.hangings, {0.3f, 0});
    }
};

}  // namespace

void Terrain::Describe(Schema<Terrain>& schema) {
    schema.Include<Renderer>()
        .Field("theme", &Terrain::theme)
        .Field("map", &Terrain::map)
        .Field("solid", &Terrain::solid)
        .Field("basins", &Terrain::basins)
        .Field("runsOn", &Terrain::runsOn)
        .Field("collides", &Terrain::collides);
}

void Terrain::OnLoad() {
    if (!theme) throw Fault("it needs a 'theme'");
    // `Draw` fills a slab with `solid[0]`.
    if (solid.empty()) throw Fault("'solid' needs a character");
    const Vec2 size = LocalBounds().Size();
    if (size.x <= 0 || size.y <= 0) throw Fault("it needs a 'map', or a node with a size");
}

void Terrain::OnCreate() {
    if (!collides) return;
    for (const Rect& box : Boxes()) {
        node->Add<BoxCollider>([&](BoxCollider& collider) {
            collider.SetSize(box.Size());
            collider.SetOffset(box.Center());
        });
    }
}

std::vector<Rect> Terrain::Boxes() const {
    return map.IsEmpty() ? std::vector{node->Area()} : map.Boxes(solid);
}

Rect Terrain::LocalBounds() const {
    return map.IsEmpty() ? node->Area() : Rect{{}, Vec2(map.Width(), map.Height())};
}

void Terrain::Draw(Painter& painter) const {
    // A slab has as many cells as fit best, stretched a little to fill it.
    const Rect bounds = LocalBounds();
    // At equal art scales, a slab of 3.4 by 0.3 gets 3 by 1 cells, each stretched to about 1.13 by
    // 0.3.
    const Vec2 size = bounds.Size() * (kWorldArtScale / painter.ArtScale());
    const Vec2 cells = map.IsEmpty()
                           ? Vec2{std::max(1.0f, std::round(size.x)), std::max(1.0f, std::round(size.y))}
                           : bounds.Size();
    painter.style.toScreen = painter.style.toScreen * Transform::From(bounds.min, 0, bounds.Size() / cells);
    painter.style.artScale = kWorldArtScale;

    // Asked for after the transform is set, so that it is in cells. The margin is there because a
    // joint just out of view still draws into it.
    const Rect seen = painter.VisibleArea().Grown(1);
    if (!runsOn && !seen.Overlaps({{}, cells})) return;
    const Rect joints = runsOn ? seen : seen.Intersection({{}, cells});
    // `Mason` only refers to the temporary grid, which lasts until the end of this statement.
    if (map.IsEmpty()) Mason{painter, *this, CellGrid(cells.x, cells.y, solid[0])}.Draw(joints);
    else Mason{painter, *this, map}.Draw(joints);
}

}  // namespace ember
