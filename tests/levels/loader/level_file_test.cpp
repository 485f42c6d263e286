/*
 * Checks that a level's drawn map and keys become the right scene, and that a faulty file is
 * refused with its line and reason. The fixture loads Level_900 from the tests' own assets and
 * steps once, and the first tests look up its nodes by the characters of their marks. The fault
 * cases skip the scene and only parse text under the name of a level 7. The last test builds every
 * level of the game.
 */
#include "levels/loader/level_file.h"
#include "engine/data/assets.h"
#include "engine/kits/backdrop.h"
#include "engine/kits/follow_camera.h"
#include "engine/kits/terrain.h"
#include "engine/scene/node_builder.h"
#include "support/game_test.h"

namespace ember {
namespace {

using testing::HasSubstr;

class LevelFileTest : public GameTest {
protected:
    LevelFileTest() : GameTest({.extraAssets = InSources("tests/levels/loader/assets")}) {
        Scenes::Load("Level_900");
        driver.Step();
    }

    // Gives the fault's message, or an empty text when the file is accepted. An empty text
    // contains none of the expected messages, so a fault that goes unnoticed fails its case.
    static std::string ErrorOf(const std::string& yaml) {
        try {
            LevelFile(Data::Parse(yaml, "levels/Level_7.yaml"));
            return "";
        } catch (const Fault& fault) {
            return fault.what();
        }
    }
};

TEST_F(LevelFileTest, MarksPlaceTheirObjectsOnTheFloorOfTheirCells) {
    // Cells are one unit wide and high: column 1 has its middle at x 1.5, and a whole y is the
    // floor of a row.
    EXPECT_THAT(Named("F")->Position(), IsAt(1.5f, 2));
    EXPECT_THAT(Named("I")->Position(), IsAt(9.5f, 2));
    // The negative x scale mirrors the figure.
    EXPECT_EQ(Named("I")->LocalScale(), Vec2(-1, 1));
    // Unlike the figures, this one stands in the middle of its cell, half a unit above the floor
    // of row 4.
    EXPECT_THAT(Named("c1")->Position(), IsAt(2.5f, 4.5f));
    EXPECT_THAT(Named("c2")->Position(), IsAt(4.5f, 4.5f));
    EXPECT_THAT(Named("1")->Position(), IsAt(7.5f, 3));
    EXPECT_THAT(Named("~")->Position(), IsAt(5.5f, 1));
    // The area is relative to the node at 5.5, so it spans x 4 to 7: three cells covered by a
    // single object.
    EXPECT_EQ(Named("~")->Area(), (Rect{{-1.5f, 0}, {1.5f, 1}}));
    EXPECT_EQ(Named("c1")->Area().Size(), Vec2(0, 0));
}

TEST_F(LevelFileTest, TheSharedPartsTakeTheLevelsValues) {
    // The camera's bounds are the size of the map, ten columns by five rows.
    EXPECT_EQ(FollowCamera::Main()->boundaries, (Rect{{0, 0}, {10, 5}}));
    const Ref<Terrain> ground = Named<Terrain>("ground");
    EXPECT_EQ(ground->basins, "~");
    EXPECT_EQ(ground->map.At(5, 1), '~');
    // Compares addresses, so the terrain must point at the very theme that the lookup returns, not
    // at an equal copy.
    EXPECT_EQ(ground->theme, &TerrainTheme::Named("Glacier"));
    EXPECT_EQ(Named<Backdrop>("backdrop")->sky[0], Color::Parse("#6479e4"));
    EXPECT_FALSE(Named<Body>("steering")->lockRotation);
    // The steered body starts at waypoint 1, checked at the same place above.
    EXPECT_THAT(Named("steering")->Position(), IsAt(7.5f, 3));
}

TEST_F(LevelFileTest, AFaultSaysWhichLineAndWhatIsWrong) {
    const std::string head = "name: N\nidea: I\ntheme: Forest\n";
    const std::pair<std::string, std::string> cases[] = {
        {head + "map: |\n  .F.I.\n  ##x##\n", "Level_7.yaml:6: 'x' stands for nothing"},
        {head + "map: |\n  .F...\n  #####\n", "Level_7.yaml:4: the map has no 'I' (Figure)"},
        {head + "map: |\n  .F.IF\n  #####\n", "Level_7.yaml:5: a second 'F' (Figure)"},
        {head + "map: |\n  1F.I1\n  #####\n", "Level_7.yaml:5: a second waypoint '1'"},
        {head + "map: |\n  .F.I\t\n  #####\n", "Level_7.yaml:5: a tab in the map"},
        {head + "map: |\n  .F.I.\nmarks:\n  k: Figure\n", "Level_7.yaml:7: 'k' is not in the map"},
        {head + "map: |\n  .FkI.\nmarks:\n  k: Statue\n", "Level_7.yaml:7: unknown template 'Statue'"},
        {head + "map: |\n  .FkI.\nmarks:\n  kk: Figure\n", "Level_7.yaml:7: a mark is one character"},
        {head + "map: |\n  .F3I.\nmarks:\n  \"3\": Figure\n", "Level_7.yaml:7: '3' is a waypoint"},
        {head + "steer: both\nmap: ' FI'\n", "Level_7.yaml:4: 'steer' is fire or ice"},
        {head + "size: 3\nmap: ' FI'\n", "Level_7.yaml:4: unknown key 'size'"},
        {head, "Level_7.yaml:1: 'map' is missing"},
        {"name: N\nidea: I\ntheme: Moon\nmap: ' FI'\n", "Level_7.yaml:3: unknown theme 'Moon'"},
    };
    for (const auto& [yaml, message] : cases) EXPECT_THAT(ErrorOf(yaml), HasSubstr(message)) << yaml;
}

using EveryLevel = GameTest;

TEST_F(EveryLevel, BuildsItsScene) {
    for (const std::string& file : Assets::List("levels", ".yaml")) {
        // The stem drops folder and extension: "levels/Level_3.yaml" becomes "Level_3", the name
        // by which the scene is asked for.
        const std::string scene = std::filesystem::path(file).stem();
        if (!scene.starts_with("Level_")) continue;
        // A throw is noted with the scene's name and the loop goes on, so one run lists every
        // level that fails to build.
        EXPECT_NO_THROW(NodeBuilder::Build(Blueprint::ExpandAll(Scenes::NodesOf(scene)))) << scene;
    }
}

}  // namespace
}  // namespace ember
