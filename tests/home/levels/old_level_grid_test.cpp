/*
 * Exercises the older level grid, its ready and refill pages, the testers' dropdown and the older
 * shop, all in the OldLevels scene. Each test sets up the profile before opening the scene,
 * because the grid is built from it. After that, taps or direct calls change pages and levels, and
 * the tests read the result from the current page, the profile and the visible nodes.
 */
#include "home/levels/old_level_grid.h"

#include "engine/ui/dropdown.h"
#include "frame/pages/ui_manager.h"
#include "home/home_test.h"
#include "home/levels/old_shop.h"
#include "platform/preferences.h"

namespace ember {
namespace {

using namespace GameConfig;

class OlderPanels : public HomeTest {
protected:
    void Open() {
        Play("scene OldLevels");
        // The grid is built by an explicit call, and two frames pass before a test looks at its
        // cells.
        Named<CreateLevel>("buttons")->Create();
        driver.Step(2);
    }

    static std::string Page() { return GameTool::UIManager::Instance()->GetCurrentPage(); }
};

TEST_F(OlderPanels, TheGridShowsLocksAndStarsAndLeadsToTheLevelsWithin) {
    SetLevelUnLock(4);
    SetStarLevel("Forest3", 2);
    Open();
    // With four levels won the fifth is open and the sixth is the first one locked.
    EXPECT_TRUE(IsShown("lv6/lockObj"));
    EXPECT_FALSE(IsShown("lv5/lockObj"));
    // Stars are stored under the name of the level's scene, and the cell shows them up to the
    // stored count.
    EXPECT_TRUE(IsShown("lv3/star2"));
    EXPECT_FALSE(IsShown("lv3/star3"));
    Play("tap lv6 \n wait 0.5");
    // A tap on a locked level leaves the page as it is and chooses nothing.
    EXPECT_EQ(Page(), "GridPage");
    Play("tap lv3 \n wait 0.5");
    EXPECT_EQ(Page(), "ReadyPage");
    EXPECT_EQ(CurrentLevel, 3);
    EXPECT_TRUE(CurrentScene == "Forest3");
    EXPECT_TRUE(playtest::ShowsText("Cost :1") && playtest::ShowsText("Level 3"));
}

TEST_F(OlderPanels, PlayingSpendsALifeAndWithoutOneSendsToTheRefill) {
    Open();
    Named<selectLevel>("lv1")->selectLV();
    // The first play uses up the only life, so the same button on the second visit leads to the
    // refill page.
    Play("wait 0.5 \n tap play \n until scene Home");
    SceneMgr::Instance()->LoadSceneWithName("OldLevels");
    Play("until scene OldLevels \n wait 1");
    GameTool::UIManager::Instance()->ShowPage("ReadyPage");
    Play("wait 0.5 \n tap play \n until text \"You are out of Stamina.\"");
    EXPECT_EQ(Page(), "RefillPage");
}

TEST_F(OlderPanels, ThePagesOpenAtTheHighestLevelWon) {
    SetLevelUnLock(14);
    Open();
    // With 14 levels won the grid opens at the middle one of its three pages, leaving one step in
    // each direction.
    EXPECT_TRUE(IsShown("page1") && IsShown("bullet1"));
    Play("tap buttonN");
    EXPECT_TRUE(IsShown("page2"));
    EXPECT_FALSE(IsShown("buttonN") || IsShown("page1"));
    // Two steps back lead from page2 through page1 to page0, where the button for going back
    // disappears.
    Play("tap buttonP \n tap buttonP");
    EXPECT_TRUE(IsShown("page0"));
    EXPECT_FALSE(IsShown("buttonP"));
}

TEST_F(OlderPanels, TheTestersListSetsTheLevel) {
    Open();
    const Ref<Dropdown> list = Named<Dropdown>("tester");
    EXPECT_EQ(list->options.size(), 100);
    EXPECT_EQ(list->options.back(), "LEVEL 100");
    // Choices count from zero while levels count from one, so choice 41 is level 42.
    list->Choose(41);
    EXPECT_EQ(CurrentLevel, 42);
}

TEST_F(OlderPanels, TheOlderShopShowsOneTabAndOnlyPetsNotHad) {
    // Marks the second pet as owned, so asking for its details below must not open them.
    Preferences::SetInt("PetTwo", 1);
    Open();
    const Ref<shopController> shop = *shopController::SC;
    EXPECT_TRUE(IsShown("tabA") && IsShown("litA") && IsShown("plainB"));
    EXPECT_FALSE(IsShown("tabB") || IsShown("plainA"));
    // Tabs count from zero, so this selects the second. The chosen tab has its lit button on show
    // and the others have their plain one.
    shop->btnShopSelect(1);
    EXPECT_TRUE(IsShown("tabB") && IsShown("plainA"));
    shop->btn_detailPet(0);
    shop->btn_detailPet(1);
    EXPECT_TRUE(IsShown("pet0"));
    EXPECT_FALSE(IsShown("pet1"));
}

}  // namespace
}  // namespace ember
