/*
 * Opens the level list from the home screen and checks the look of its cells, what a tap on them
 * starts and how far the page arrows lead. Cells are reduced to a short text of face and colour,
 * so that one comparison covers number, lock, icon and background.
 */
#include "home/levels/level_select.h"

#include "engine/graphics/sprite.h"
#include "frame/pages/ui_manager.h"
#include "home/home_test.h"

namespace ember {
namespace {

using namespace GameConfig;

class LevelList : public HomeTest {
protected:
    // Marks that many levels as won, which makes the one after it the newest. The day is set so
    // that no daily reward covers the button.
    void Open(int levelUnlock) {
        SetLevelUnLock(levelUnlock);
        Day = 7;
        Visit("Home");
        Play("tap selectLevelBtn \n wait 1");
    }

    /// What the cell shows: its number, "lock", or its icon, and whether it is green.
    static std::string Cell(int level) {
        const Ref<Node> cell = Named(fmt::format("cell{}", level));
        const bool isGreen = cell->Get<Sprite>()->image.Name() == "ui/card:green";
        std::string face = cell->Find("levelText")->IsActive() ? std::to_string(level) : "";
        // The order decides which face wins: a lock replaces the number, and a special icon
        // replaces both.
        if (cell->Find("iconLock")->IsActive()) face = "lock";
        if (cell->Find("iconLevelSpecial")->IsActive())
            face = cell->Find("iconLevelSpecial")->Get<Sprite>()->image.Name();
        return fmt::format("{} {}", face, isGreen ? "green" : "grey");
    }
};

TEST_F(LevelList, ShowsWhatHasBeenWonTheNewestLevelAndWhatIsLocked) {
    Open(12);
    EXPECT_EQ(Cell(1), "1 green");
    EXPECT_EQ(Cell(5), "home/rescue:gold green");
    EXPECT_EQ(Cell(8), "home/dark green");
    // Level 10 shows a lock although 12 levels are won, while level 20, which is out of reach,
    // shows its plain number in grey.
    EXPECT_EQ(Cell(10), "lock grey");
    EXPECT_EQ(Cell(12), "home/drone:red green");
    EXPECT_EQ(Cell(13), "13 green");
    EXPECT_EQ(Cell(14), "home/rescue:grey grey");
    EXPECT_EQ(Cell(16), "home/run:grey grey");
    EXPECT_EQ(Cell(18), "home/dark grey");
    EXPECT_EQ(Cell(20), "20 grey");
}

TEST_F(LevelList, ATapStartsAWonLevelAsAReplayAndTheNewestAsItself) {
    Open(12);
    // Neither the cell past the newest level nor the locked one reacts, so the list stays open.
    Play("tap cell14 \n tap cell10 \n wait 1");
    EXPECT_EQ(GameTool::UIManager::Instance()->GetCurrentPage(), "SelectLevelPage");
    Play("tap cell5");
    EXPECT_EQ(CurrentLevel, 5);
    // The flag tells a replay from the newest level: it is set for level 5 and clear for level 13.
    EXPECT_TRUE(*MainMenuManager::isChooseLevelSelected);
    Play("until scene Level_5");
    Open(12);
    Play("tap cell13");
    EXPECT_EQ(CurrentLevel, 13);
    EXPECT_FALSE(*MainMenuManager::isChooseLevelSelected);
}

TEST_F(LevelList, TheArrowsLeadAsFarAsThereArePages) {
    LastestLevel = 37;
    Open(36);
    EXPECT_TRUE(playtest::ShowsText("37/100"));
    EXPECT_FALSE(IsShown("arrowPageLeftButton"));
    // Three taps lead to a page with neighbours on both sides, and the fourth reaches the last,
    // where the right arrow goes.
    for (int page = 1; page < 4; ++page) Play("tap arrowPageRightButton \n wait 0.6");
    EXPECT_TRUE(IsShown("arrowPageLeftButton") && IsShown("arrowPageRightButton"));
    Play("tap arrowPageRightButton \n wait 0.6");
    EXPECT_FALSE(IsShown("arrowPageRightButton"));
    // Level 83 is not open yet, so the tap starts nothing and the back key still leads from the
    // list to the home page.
    Play("tap cell83 \n wait 0.5 \n back \n wait 1");
    EXPECT_EQ(GameTool::UIManager::Instance()->GetCurrentPage(), "HomePage");
}

}  // namespace
}  // namespace ember
