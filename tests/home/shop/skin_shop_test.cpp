/*
 * Drives the home screen's skin shop by taps and by direct calls to its manager, then checks the
 * preview's buttons, the grid cells, the coins and the saved unlocks. Most tests put saved values
 * such as Gold, RandomCount or owned skins in place, open the shop, and act on the page or on
 * `shop`. A draw takes its price at the tap, shuffles over the locked coin skins and ends with one
 * of them owned and worn. The last fixture leaves the shop for a real level and comes back.
 */
#include "home/shop/skin_shop_mgr.h"

#include "engine/audio/audio.h"
#include "engine/graphics/label.h"
#include "engine/ui/control.h"
#include "engine/ui/toggle.h"
#include "frame/localization/custom_localization.h"
#include "home/home_test.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace GameConfig;

class SkinShop : public HomeTest {
protected:
    // A test has to call this before it uses `shop`, which is set nowhere else. The manager is
    // looked up after the page has been opened by the tap.
    void Open() {
        Visit("Home");
        Play("tap skins \n wait 1");
        shop = SkinShopMgr::Instance();
    }

    static std::string TextOf(std::string_view path) { return Named<Label>(path)->text; }

    /// The preview's buttons that show, in their order.
    static std::string ShownButtons() {
        std::string shown;
        for (const char* button : {"select", "try", "get", "draw"}) {
            if (IsShown(std::string("preview/buttons/") + button))
                shown += std::string(shown.empty() ? "" : " ") + button;
        }
        return shown;
    }

    // Counts within skinCoinDefaults alone, so premium or rescue skins that a test unlocks do not
    // change the result.
    static int OwnedCoinSkins() {
        return static_cast<int>(std::ranges::count_if(skinCoinDefaults, &IsUnlockedSkin));
    }

    // Unlocks the list from index `locked` to its end: 2 leaves entries 0 and 1 untouched, and 0
    // unlocks them all. It locks nothing, so the first entries stay locked only if they were so
    // before the call.
    static void OwnCoinSkinsBut(int locked) {
        for (size_t skin = locked; skin < skinCoinDefaults.size(); ++skin) UnlockSkin(skinCoinDefaults[skin]);
    }

    /// Draws with all but that many coin skins owned, and returns the skins that it lit up in turn.
    std::vector<int> DrawAmong(int locked) {
        OwnCoinSkinsBut(locked);
        Gold = 100000;
        Open();
        Play("tap SkinShopMgr.SelectCoinTab \n wait 0.5 \n tap SkinShopMgr.StartRandom");
        // The skin on show right after the tap is the first entry, so the list is not empty even
        // when no shuffle runs.
        std::vector<int> shown{shop->skinIndex};
        // Goes on frame by frame until the manager clears `randoming`. A skin that stays lit for
        // several frames is recorded once, because an index goes in only when it differs from the
        // last one recorded.
        while (shop->randoming) {
            driver.Step();
            if (shop->skinIndex != shown.back()) shown.push_back(shop->skinIndex);
        }
        return shown;
    }

    Ref<SkinShopMgr> shop;
};

TEST_F(SkinShop, OpensOnThePremiumTabWithTheWornPairOnShow) {
    Open();
    EXPECT_TRUE(Named<Toggle>("tabs/premium")->isOn);
    EXPECT_TRUE(IsShown("grids/premium"));
    EXPECT_FALSE(IsShown("grids/coin"));
    EXPECT_EQ(ShownButtons(), "select");
    EXPECT_EQ(TextOf("preview/buttons/select/label"), "SELECTED");
    EXPECT_TRUE(IsShown("grids/premium/content/cell0/checkEquipImage"));
    EXPECT_FALSE(IsShown("grids/premium/content/cell0/lockObject"));
    EXPECT_TRUE(IsShown("grids/premium/content/cell1/lockObject"));
}

TEST_F(SkinShop, OffersWhatTheGroupOfTheItemOnShowAllows) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int id;
        SkinShopType group;
        std::string buttons;
        std::string tryLabel;
    };
    // The cases share one open shop and run in this order, and nothing is undone between them:
    // skin 14 stays unlocked after the second case, and the levels and weapons set here carry over
    // as well. The two rescue cases mark the limit for skin 12: at level 13 it can be tried, at
    // level 14 it can be taken.
    const std::vector<Case> cases{
        {"a locked premium skin", [] {}, 14, SkinShopType::Premium, "try", "TRY SKIN"},
        {"an owned one", [] { UnlockSkin(14); }, 14, SkinShopType::Premium, "select", "TRY SKIN"},
        {"a rescue skin ahead", [] { CurrentLevel = 13; }, 12, SkinShopType::Rescue, "try", "TRY SKIN"},
        {"a rescue skin reached", [] { CurrentLevel = 14; }, 12, SkinShopType::Rescue, "get", "TRY SKIN"},
        {"a locked coin skin", [] {}, 6, SkinShopType::Coin, "try draw", "TRY SKIN"},
        {"the last coin skin owned", [] { OwnCoinSkinsBut(0); }, 6, SkinShopType::Coin, "select", "TRY SKIN"},
        {"a weapon not found yet", [] {}, 5, SkinShopType::Sword, "try", "TRY WEAPON"},
        {"a weapon found in a level", [] { CollectedWeapon(5); }, 5, SkinShopType::Sword, "get",
         "TRY WEAPON"},
        {"one found while the shop sells none",
         [] {
             CollectedWeapon(5);
             // Nothing in this test turns the flag back on, so a case added after this one would
             // run with it off.
             API::Instance()->skinShopRemote.isUseSkillShop = false;
         },
         5, SkinShopType::Sword, "try", "TRY WEAPON"},
    };
    Open();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The set-up runs with the shop already open, so CheckSkin has to work from the saved
        // values as they are at the call, not as they were when the page opened.
        each.setUp();
        shop->CheckSkin(each.id, each.group);
        EXPECT_EQ(ShownButtons(), each.buttons);
        // The label is compared even where the button is hidden, which is why the cases that
        // expect only "select" or "get" still name a text.
        EXPECT_EQ(TextOf("preview/buttons/try/label"), each.tryLabel);
    }
}

TEST_F(SkinShop, ARescueCellCountsTheLevelsWonWhileThePreviewCountsTheCurrentOne) {
    // Thirteen levels won make level 14 the current one. The cell for level 14 compares with the
    // 13 won, so it still shows its condition and no dot, while the preview compares with 14 and
    // offers the skin.
    SetLevelUnLock(13);
    Open();
    ASSERT_EQ(CurrentLevel, 14);
    Play("tap SkinShopMgr.SelectRescuseTab \n wait 0.5");
    EXPECT_EQ(TextOf("grids/rescue/content/cell1/unlockLevelInfoText"), "Unlock At Level 14");
    EXPECT_FALSE(IsShown("grids/rescue/content/cell1/notifObj"));
    EXPECT_TRUE(IsShown("grids/rescue/content/cell0/notifObj"));
    shop->CheckSkin(12, SkinShopType::Rescue);
    EXPECT_EQ(ShownButtons(), "get");
}

TEST_F(SkinShop, ItsOwnLabelsSpeakThePlayersLanguage) {
    SetLevelUnLock(13);
    Open();
    Play("tap SkinShopMgr.SelectSwordTab \n wait 0.5 \n tap cell5 \n wait 0.5");
    EXPECT_EQ(TextOf("preview/buttons/try/label"), "TRY WEAPON");

    // The language changes while the shop is open. The labels are read after a tab and a cell have
    // been tapped again, so this does not test whether text already on show changes by itself.
    CustomLocalization::SetLanguage("Portuguese");
    Play("tap SkinShopMgr.SelectRescuseTab \n wait 0.5 \n tap cell1 \n wait 0.5");
    EXPECT_EQ(TextOf("grids/rescue/content/cell1/unlockLevelInfoText"), "Libera na\nfase 14");
    EXPECT_EQ(TextOf("preview/buttons/get/label"), "PEGAR");
    Play("tap SkinShopMgr.SelectSwordTab \n wait 0.5 \n tap cell5 \n wait 0.5");
    EXPECT_EQ(TextOf("preview/buttons/try/label"), "TESTAR");
}

TEST_F(SkinShop, ADrawTakesExactlyItsPriceAndGivesOneLockedCoinSkin) {
    // Exactly the price of the first draw, so a wrong price would either leave coins over or
    // refuse the draw.
    Gold = 20000;
    Open();
    Play("tap SkinShopMgr.SelectCoinTab \n wait 0.5 \n tap SkinShopMgr.StartRandom");
    // Read straight after the tap, while the shuffle runs: the price and the count are booked at
    // the start, and the back button stays locked until the skin has been given.
    EXPECT_EQ(Gold, 0);
    EXPECT_EQ(RandomCount, 1);
    EXPECT_FALSE(Named<Control>("SkinPage/back")->interactable);
    Play("wait 3");
    EXPECT_EQ(OwnedCoinSkins(), 1);
    EXPECT_TRUE(IsUnlockedSkin(SelectedSkin));
    EXPECT_NE(std::ranges::find(skinCoinDefaults, SelectedSkin.Get()), skinCoinDefaults.end());
    EXPECT_EQ(shop->skinIndex, SelectedSkin);
    EXPECT_TRUE(Named<Control>("SkinPage/back")->interactable);
    // The button now names the price of the second draw.
    EXPECT_EQ(TextOf("preview/buttons/draw/label"), "30000");
}

TEST_F(SkinShop, TheShuffleRunsOverTwoSkinsInTurn) {
    const std::vector<int> shown = DrawAmong(2);
    EXPECT_GE(shown.size(), 10u);
    // With two candidates and no skin lit twice running, the order can only be A B A B, so each
    // entry equals the one two places before it.
    for (size_t step = 2; step < shown.size(); ++step) EXPECT_EQ(shown[step], shown[step - 2]);
    // One sound for each skin lit, the first included.
    EXPECT_EQ(std::ranges::count(Audio::Played(), "RandomSFX"), std::ssize(shown));
    // The list holds nine coin skins: seven were unlocked beforehand and the draw adds the eighth.
    EXPECT_EQ(OwnedCoinSkins(), 8);
    EXPECT_EQ(SelectedSkin, shown.back());
}

TEST_F(SkinShop, ASingleSkinLeftIsGivenWithoutAShuffle) {
    // The one skin left locked is the first in the list, so the result of the draw is known in
    // advance.
    EXPECT_EQ(DrawAmong(1), std::vector{skinCoinDefaults[0]});
    EXPECT_EQ(std::ranges::count(Audio::Played(), "RandomSFX"), 0);
    EXPECT_EQ(SelectedSkin, skinCoinDefaults[0]);
}

TEST_F(SkinShop, ADrawThatTheGameLeavesEarlyStillGivesItsSkin) {
    OwnCoinSkinsBut(2);
    Gold = 20000;
    Open();
    Play("tap SkinShopMgr.SelectCoinTab \n wait 0.5 \n tap SkinShopMgr.StartRandom \n wait 0.3");
    // Makes sure that the restart falls inside the shuffle; after its end the test would prove
    // nothing about leaving early.
    ASSERT_TRUE(shop->randoming);
    driver.Restart();
    EXPECT_EQ(Gold, 0);
    // Seven skins owned beforehand and one drawn: the prize must be saved without waiting for the
    // shuffle to finish, or the player would have paid for nothing.
    EXPECT_EQ(OwnedCoinSkins(), 8);
    EXPECT_TRUE(IsUnlockedSkin(SelectedSkin));
}

TEST_F(SkinShop, TooFewCoinsAskForMoreInsteadOfDrawing) {
    // One coin short of the first price of 20000, the closest amount that must still be refused.
    Gold = 19999;
    Open();
    Play("tap SkinShopMgr.SelectCoinTab \n wait 0.5 \n tap SkinShopMgr.StartRandom \n wait 0.5");
    EXPECT_TRUE(IsShown("coinRequest"));
    EXPECT_EQ(TextOf("coinRequest/panel/amount"), "+1500");
    EXPECT_EQ(Gold, 19999);
    EXPECT_EQ(RandomCount, 0);
    Play("tap CoinRequestUI.GetCoinsAdsHome \n wait 8");
    EXPECT_EQ(Gold, 19999 + 1500);
}

TEST_F(SkinShop, OnceThePricesAreUsedUpNeitherTheDrawNorItsDotShows) {
    Gold = 1'000'000;
    // At a count of 6 one price is still left. The draw raises it to 7 and the button goes,
    // although other coin skins are still locked, so the count decides here and not a lack of
    // skins.
    RandomCount = 6;
    Open();
    Play("tap SkinShopMgr.SelectCoinTab \n wait 0.5");
    EXPECT_EQ(ShownButtons(), "try draw");
    EXPECT_TRUE(IsShown("tabs/coin/dot"));
    Play("tap SkinShopMgr.StartRandom \n wait 3");
    EXPECT_EQ(RandomCount, 7);
    EXPECT_EQ(ShownButtons(), "select");
    EXPECT_FALSE(IsShown("tabs/coin/dot"));
}

/// The real levels and the home screen, by taps alone.
class ShopFlow : public GameTest {
protected:
    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    playtest::Player player{driver};
    std::ostringstream printed;
};

// Trying a skin writes it to SelectedSkin itself, so the return to the home screen has to put the
// owned skin 7 back. Skin 14 must stay locked throughout, or a trial would give it away.
TEST_F(ShopFlow, ATriedSkinIsWornForALevelAndTheOwnedOneComesBackAtHome) {
    UnlockSkin(7);
    SelectedSkin = 7;
    Play(R"(scene Home
            tap skins
            wait 1
            tap cell1
            tap try
            until scene Level_1
            expect pref SelectedSkin 14
            wait 2
            tap pause
            wait 1
            tap PausePanel.HomeBtnClick
            until scene Home
            wait 1
            expect pref SelectedSkin 7
            expect pref LastSelectedSkin 100)");
    EXPECT_FALSE(IsUnlockedSkin(14));
}

}  // namespace
}  // namespace ember
