/*
 * Renders terrain and backdrops on a small screen and checks colours at points of the world, the
 * amount painted, landing bodies and load errors. LookAt places the camera, Screenshot draws, and
 * PixelAt maps a world point through the current view, so the camera must not move between a shot
 * and its reading. Black is what shows where nothing is drawn.
 */
#include "engine/graphics/camera.h"
#include "engine/kits/terrain.h"
#include "support/draw_cost.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using namespace testing;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class SceneryTest : public EngineTest {
protected:
    SceneryTest() {
        Graphics::SetScreenSize({640, 360});
        Build("camera: {Camera: {}}");
    }

    static void LookAt(Vec2 center, float size) {
        Named("camera")->SetPosition(center);
        Camera::Main()->size = size;
    }

    static Pixel PixelAt(const Bitmap& shot, Vec2 world) {
        const Vec2 place = Camera::MainView().ToScreen(world);
        return shot.At(place.x, shot.height - place.y);
    }
};

TEST(CellGridTest, MergesCellsIntoBoxesThatLeaveFloorsWhole) {
    const CellGrid grid("#  =#\n#\n#####\n#####\n");
    // Rows are written from the top while y counts from the bottom. The two full rows stay one 5 x
    // 2 box with the column standing on it, '=' and '#' merge, and the short second row is empty
    // past its end.
    EXPECT_THAT(grid.Boxes("#="),
                UnorderedElementsAre(Rect{{0, 0}, {5, 2}}, Rect{{0, 2}, {1, 4}}, Rect{{3, 3}, {5, 4}}));
}

TEST_F(SceneryTest, TerrainCoversJustItsSolidCellsInEveryArrangement) {
    const Ref<Terrain> terrain = Build(R"(
ground:
  Terrain:
    theme: Chalk
    map: |
      ####.#.#
      #..#..#.
      ####.#.#
      ###..#..
)")
                                     ->Get<Terrain>();
    LookAt({4, 2}, 3);
    const Bitmap shot = Screenshot();
    // Steps of 0.5 from -0.7 hit cells at 0.3 and 0.8 and also probe a margin around the map,
    // which must count as empty.
    for (float y = -0.7f; y < 4.9f; y += 0.5f) {
        for (float x = -0.7f; x < 9; x += 0.5f) {
            // Without floor, -0.7 would turn into cell 0 and not -1.
            const bool isSolid = terrain->map.At(std::floor(x), std::floor(y)) == '#';
            EXPECT_EQ(PixelAt(shot, {x, y}) != kBlack, isSolid) << x << ", " << y;
        }
    }
}

TEST_F(SceneryTest, TerrainRunsOnWithoutSeamsAndIsPaintedOnce) {
    Build(R"(ground: {Terrain: {theme: Chalk, map: "..\n##", runsOn: true}})");
    for (const float size : {2.0f, 3.37f, 5.625f, 9.1f}) {
        // The view's top edge sits at y 0.7, under the surface at 1, and its middle lies far
        // beyond the two-column map, so an all-white shot means the ground runs on sideways and
        // down.
        LookAt({size * 13.7f, 0.7f - size}, size);
        EXPECT_THAT(Screenshot().pixels, Each(kWhite)) << size;
        EXPECT_NEAR(ScreensPainted(), 1, 0.01);
    }
}

TEST_F(SceneryTest, GrowthKeepsClearOfMarksAndBasinsAreBare) {
    const Ref<Terrain> terrain =
        Build(R"(ground: {Terrain: {theme: Chalk, basins: "~", map: "..AA#~~#\n########"}})")->Get<Terrain>();
    LookAt({4, 1}, 3);
    EXPECT_EQ(PixelAt(Screenshot(), {1, 1.2f}), kBlack);
    terrain->SetTheme("Overgrown");
    const Bitmap shot = Screenshot();
    // The surface is at y 1. Growth shows above it at x 1 but not at the marks, x 2 to 4, where
    // the ground keeps its blue edge; under the basin, x 5 to 7, the edge is missing too.
    EXPECT_EQ(PixelAt(shot, {1, 1.2f}), kGreen);
    EXPECT_EQ(PixelAt(shot, {3, 1.2f}), kBlack);
    EXPECT_EQ(PixelAt(shot, {3, 0.9f}), kBlue);
    EXPECT_EQ(PixelAt(shot, {6, 0.9f}), kWhite);
}

TEST_F(SceneryTest, ASlabFillsItsNodesRectangle) {
    Build("slab: {at: [1, 0], size: [4.6, 1.4], Terrain: {theme: Chalk}}");
    const Bitmap shot = Screenshot();
    // The slab spans x -1.3 to 3.3 and y -0.7 to 0.7, so each probe is 0.1 inside or outside an
    // edge.
    EXPECT_EQ(PixelAt(shot, {-1.2f, -0.6f}), kWhite);
    EXPECT_EQ(PixelAt(shot, {3.2f, 0.6f}), kWhite);
    EXPECT_EQ(PixelAt(shot, {3.4f, 0.6f}), kBlack);
    EXPECT_EQ(PixelAt(shot, {-1.2f, -0.8f}), kBlack);
}

TEST_F(SceneryTest, BodiesLandOnTerrainThatCollides) {
    Build(R"(
ground: {at: [10, 0], Terrain: {theme: Chalk, collides: true, map: "..#\n###"}}
slab: {size: [3, 1], Terrain: {theme: Chalk, collides: true}}
scenery: {at: [0, 2], size: [3, 1], Terrain: {theme: Chalk}}
onStep: {at: [12.5, 4], Body: {}, BoxCollider: {}}
onSlab: {at: [0, 4], Body: {}, BoxCollider: {}}
)");
    RunFor(2);
    // The step's top is at 2 and the slab's at 0.5, with a box's centre resting half a unit
    // higher. onSlab starts above the scenery, which does not collide, and must fall through it.
    EXPECT_THAT(Named("onStep")->Position(), IsAt(12.5f, 2.5f, 0.03f));
    EXPECT_THAT(Named("onSlab")->Position(), IsAt(0, 1, 0.03f));
}

TEST_F(SceneryTest, WrongDataStopsTheLoad) {
    // The first two cases give a size, which makes a map unnecessary; the third has neither.
    const std::pair<const char*, const char*> cases[] = {
        {"a: {size: 1, Terrain: {theme: Moon}}", "unknown terrain theme 'Moon'"},
        {"a: {size: 1, Terrain: {theme: Unfinished}}", "needs a picture for 'side'"},
        {"a: {Terrain: {theme: Chalk}}", "needs a 'map'"},
        {"a: {Backdrop: {sky: [ice, ice], layers: [{drift: 1}]}}", "needs an 'image'"},
        {"a: {FollowCamera: {}}", "needs a Camera"},
    };
    for (const auto& [yaml, message] : cases) EXPECT_THAT(LoadError(yaml), HasSubstr(message));
}

TEST_F(SceneryTest, ABackdropFillsAnyViewAndSkipsWhatItsGroundHides) {
    Build(R"(
backdrop:
  Backdrop:
    sky: [white, white, white]
    horizon: 400
    layers:
      - {image: rock/hedge, at: [0, 300], parallax: 0.1, drift: 7, ground: "#00ff00"}
      - {image: rock/hedge, at: [0, 200], parallax: 0.3, ground: "#00ff00"}
)");
    Step(5);
    const auto skyShare = [&](Vec2 screen, Vec2 center, float size) {
        Graphics::SetScreenSize(screen);
        LookAt(center, size);
        const std::vector<Pixel> pixels = Screenshot().pixels;
        EXPECT_THAT(pixels, Each(AnyOf(kWhite, kGreen)));
        EXPECT_LT(ScreensPainted(), 1.1f);
        return std::ranges::count(pixels, kWhite) / float(pixels.size());
    };
    const float atFoot = skyShare({640, 360}, {0, 5}, 5);
    EXPECT_NEAR(atFoot, 1 - 332 / 720.0, 0.01);
    // Both views have their bottom edge at y 0 (5 - 5 and 9 - 9), so the share of sky stays the
    // same despite another zoom, screen width and place.
    EXPECT_NEAR(skyShare({800, 360}, {-4321.3f, 9}, 9), atFoot, 0.01);
    // Even from y 500 the ground still fills the foot of the view, with only slightly more sky.
    EXPECT_THAT(skyShare({480, 360}, {77.7f, 500}, 4), AllOf(Gt(atFoot + 0.05f), Lt(atFoot + 0.15f)));
}

}  // namespace
}  // namespace ember
