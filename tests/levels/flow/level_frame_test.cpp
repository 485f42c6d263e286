/*
 * Checks the parts that frame a level: the progress bar with its markers, the checkpoints of the
 * two heroes and the cage of a rescue level. Each test plays a level by script, changes the
 * settings or objects it needs and reads the result from pictures, skins and stored values. The
 * bar and the cage both depend on tables that can be shorter than the levels they are asked about,
 * so several cases go past their ends.
 */
#include "levels/flow/level_frame.h"

#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "frame/profile/game_config.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_flow_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class LevelFrameTest : public LevelFlowTest {
protected:
    /// The look of each marker: the picture of the one child that shows, or "none".
    static std::vector<std::string> Markers() {
        std::vector<std::string> looks;
        for (const Ref<LevelNote>& marker : LevelProgressNotes::Instance()->levelNotes) {
            std::string look = "none";
            for (const Ref<Node>& child : marker->node->Children()) {
                if (!child->IsActive()) continue;
                const std::string name = child->Get<Sprite>()->image.Name();
                // Drops the folder up to the first slash and keeps the rest, colour included.
                // Should several children show, the last one wins.
                look = name.substr(name.find('/') + 1);
            }
            looks.push_back(look);
        }
        return looks;
    }

    static Ref<CheckPointController> Flag(std::string_view name) {
        return Named(name)->Get<CheckPointController>();
    }
};

TEST_F(LevelFrameTest, TheBarFillsUpToThisLevelAndMarksIt) {
    struct Case {
        int level;
        float from;
        float to;
        std::vector<std::string> markers;
    };
    // Green marks a level already passed, gold the one being played and grey one still ahead.
    const std::string g = "plain:green", y = "plain:gold", a = "plain:grey", run = "run:grey",
                      dark = "dark:grey";
    const std::vector<Case> cases{
        // Level 10 is a bonus level, whose marker stays empty.
        {1, -45, -1, {y, a, a, a, "rescue:grey", run, a, dark, a, "none"}},
        {3, 45, 89, {g, g, y, a, "rescue:grey", run, a, dark, a, "none"}},
        {10, 405, 449, {g, g, g, g, "rescue:green", "run:green", g, "dark:green", g, "none"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.level);
        Play(fmt::format("level {}", each.level));
        // Read before any waiting, while the bar still has its starting width. The 3.2 seconds
        // that follow let the fill finish, for level 3 from 45 to 89.
        EXPECT_EQ(LevelProgressNotes::Instance()->LineWidth(), each.from);
        Play("wait 3.2");
        EXPECT_EQ(LevelProgressNotes::Instance()->LineWidth(), each.to);
        EXPECT_EQ(Markers(), each.markers);
        Play("quit");
    }
}

TEST_F(LevelFrameTest, TheBarAndTheQueriesNeverReadPastTheLevelList) {
    // The remote order has five entries for a bar of ten markers. Its third entry is level 5, so
    // playing level 3 counts as a rescue and puts the gold rescue marker in third place.
    Play(R"(remote level_config_v141 {"ListLevel": [1, 2, 5, 3, 4]}
            level 3
            wait 3.2)");
    EXPECT_TRUE(LevelProgressNotes::Instance()->IsLevelRescue());
    // Past the remote order come the authored kinds of the levels that the scene loader then plays.
    const std::string g = "plain:green", a = "plain:grey";
    EXPECT_EQ(Markers(),
              (std::vector<std::string>{g, g, "rescue:gold", a, a, "run:grey", a, "dark:grey", a, "none"}));
    // No list reaches level 150, so its mode is an empty optional and the query built on it
    // answers false.
    GameConfig::CurrentLevel = 150;
    EXPECT_FALSE(LevelProgressNotes::Instance()->GetLevelMode().has_value());
    EXPECT_FALSE(LevelProgressNotes::Instance()->IsLevelDarkLight());
}

TEST_F(LevelFrameTest, EachHeroHasOneCheckPointAndTheyMayShareIt) {
    Play("level 1 \n wait 0.5");
    // The box tagged Player starts 4 units above the first flag and falls onto it within the
    // second that follows. The other flag stands 6 units to the side and stays untouched.
    Build(R"(
first: {use: CheckPoint, at: [0, 20]}
second: {use: CheckPoint, at: [6, 20]}
falling: {tag: Player, at: [0, 24], Body: {}, BoxCollider: {size: [0.5, 0.5]}})");
    Play("wait 1");
    const Ref<LevelManager> level = LevelManager::Instance();
    ASSERT_TRUE(level->IsHadCheckPoint(true));
    EXPECT_THAT(level->GetCheckPointPos(true), IsAt(0, 20));
    EXPECT_FALSE(level->IsHadCheckPoint(false));
    EXPECT_EQ(Flag("first")->node->Find("flag")->Get<Sprite>()->image.Name(), "checkpoint/red");

    // A hero has one checkpoint at a time, so moving the red one to the second flag must also
    // switch the first flag off.
    level->SetCheckPoint(true, Named("second"));
    level->SetCheckPoint(false, Named("second"));
    EXPECT_FALSE(Flag("first")->isRedSuccess);
    EXPECT_EQ(Flag("first")->node->Find("flag")->Get<Sprite>()->image.Name(), "checkpoint/off");
    Flag("second")->SetSuccess(true, true);
    Flag("second")->SetSuccess(false, true);
    // Redraws the flag once both heroes are recorded on it, which gives the shared picture and not
    // that of the last one set.
    Flag("second")->UpdateSprite();
    EXPECT_EQ(Flag("second")->node->Find("flag")->Get<Sprite>()->image.Name(), "checkpoint/both");
    EXPECT_THAT(level->GetCheckPointPos(false), IsAt(6, 20));
}

TEST_F(LevelFrameTest, TheCageTakesTheRescueTablesSkinOrElseSkinZero) {
    Play("level 5 \n wait 0.5");
    const Ref<Cage> cage = Cage::Instance();
    // The remote record may name more levels than skins.
    GameConfig::skinRescueLv = {5, 14, 24};
    GameConfig::skinRescueDefaults = {1, 12};
    // Level and skin are matched by position: 5 takes 1 and 14 takes 12. Level 24 is third in a
    // list with only two skins, and level 3 is not listed, so both fall back to skin 0.
    for (const auto& [level, skin] : std::vector<std::pair<int, int>>{{5, 1}, {14, 12}, {24, 0}, {3, 0}}) {
        GameConfig::CurrentLevel = level;
        // The cage chooses its skin when it is switched on, so it has to go off and on again to
        // notice the new level.
        cage->node->SetActive(false);
        cage->node->SetActive(true);
        EXPECT_EQ(cage->skinID, skin) << level;
    }
    EXPECT_THAT(Named<Skeleton>("red")->Skins(), ElementsAre("Char/B0"));
}

TEST_F(LevelFrameTest, TheSecondPressOpensTheCageWinsTheSkinAndLetsTheCaptivesOut) {
    Play("level 5 \n wait 0.5");
    const Ref<Cage> cage = Cage::Instance();
    const Ref<GameManager> manager = GameManager::Instance();
    EXPECT_EQ(cage->turn, 0);
    EXPECT_THAT(Named<Skeleton>("blue")->Skins(), ElementsAre("Char/G1"));
    // With both kills already marked, the cage is all that stands between the heroes and the win.
    manager->redWin = manager->blueWin = true;
    cage->PressOpen();
    EXPECT_FALSE(manager->win);
    // The first press only starts the opening, and the second is made after this pause.
    Play("wait 1.3");
    cage->PressOpen();
    EXPECT_TRUE(manager->win);
    // Level 5 holds skin 1, which is stored both as the new skin and as the last one rescued.
    EXPECT_EQ(GameConfig::NewSkinID.Get(), 1);
    EXPECT_EQ(GameConfig::idSkinHadRescuse.Get(), 1);
    Play("wait 1");
    EXPECT_FALSE(Named("red")->IsWithin(*cage->node));
    // The dance has more than one variant, so only the start of its name is compared.
    EXPECT_THAT(Named<Skeleton>("red")->Playing(), testing::StartsWith("Basic/dance_"));
}

}  // namespace
}  // namespace ember
