/*
 * Drives the home screen's skin and weapon offers, and the offers inside levels, through short
 * playtest scripts, then checks the global GameConfig state, the visible nodes and the skeletons.
 * A test first sets ownership or pending ids, then enters the scene, then taps, since an offer is
 * picked from the state found on the way in. Profile turns that state into one string, so an ad
 * left unwatched can be checked by comparing the text before and after. OffersInLevels does the
 * same on real levels with a script runner of its own.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/label.h"
#include "engine/skeleton/skeleton.h"
#include "home/home_skin_ui.h"
#include "home/home_test.h"
#include "platform/online/analytics.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace GameConfig;

class Offers : public HomeTest {
protected:
    static std::string TextOf(std::string_view path) { return Named<Label>(path)->text; }
    static const std::vector<std::string>& SkinsOf(std::string_view path) {
        return Named<Skeleton>(path)->Skins();
    }

    /// Everything that an offer may change.
    static std::string Profile() {
        std::string owned;
        // One character for each id instead of a count, so that gaining one skin while losing
        // another still changes the text.
        for (int id = 0; id <= kLastSkin; ++id) owned += IsUnlockedSkin(id) ? '1' : '0';
        for (int id = 0; id <= kLastWeapon; ++id) owned += IsUnlockedWeapon(id) ? '1' : '0';
        return fmt::format("{} {} {}/{} {}/{} {}/{} {}", Gold, owned, SelectedSkin, SelectedWeapon,
                           LastSelectedSkin, LastSelectedWeapon, NewSkinID, NewSwordID,
                           *HomeSkinUI::cantResetTrySkin);
    }
};

TEST_F(Offers, ARescuedSkinIsTakenForAnAdAndTheWeaponWaitingWithItIsDropped) {
    NewSkinID = 12;
    // Both ids are pending at once: the page shows the skin, and taking it has to clear the weapon
    // id too, or the weapon would come up as an offer of its own later.
    NewSwordID = 4;
    ArriveFromLevel(14, true, 0, "Home");
    Play("until page NewSkinPage");
    EXPECT_EQ(TextOf("NewSkinPage/title"), "UNLOCK NEW SKIN");
    EXPECT_EQ(SkinsOf("NewSkinPage/stand/playerFire").front(), "Char/B12");
    Play("tap NewSkinUI.GetSkin \n wait 6 \n until page HomePage");
    EXPECT_TRUE(IsUnlockedSkin(12));
    EXPECT_EQ(SelectedSkin, 12);
    EXPECT_EQ(NewSkinID, 0);
    EXPECT_EQ(NewSwordID, 0);
}

TEST_F(Offers, ANewWeaponPlaysUnderItsOwnFolderAndTheWayBackShowsLater) {
    NewSwordID = 10;
    ArriveFromLevel(3, true, 0, "Home");
    Play("until page NewSkinPage");
    EXPECT_EQ(TextOf("NewSkinPage/title"), "UNLOCK NEW WEAPON");
    EXPECT_FALSE(IsShown("NewSkinPage/back"));
    Play("wait 8");
    EXPECT_TRUE(IsShown("NewSkinPage/back"));
    // Four characters take in the slash, so the folder of another weapon whose number merely
    // starts with the same digits cannot match.
    EXPECT_EQ(Named<Skeleton>("NewSkinPage/stand/playerFire")->Playing().substr(0, 4), "S10/");
    EXPECT_NE(std::ranges::find(Audio::Played(), "BaseballBatAttack"), Audio::Played().end());
    // Closing refuses the offer: the weapon stays locked, yet its pending id is cleared.
    Play("tap NewSkinUI.ClosePopup \n until page HomePage");
    EXPECT_FALSE(IsUnlockedWeapon(10));
    EXPECT_EQ(NewSwordID, 0);
}

TEST_F(Offers, TheHomeSkinOfferOffersWhatIsLeftAndThenGivesWayToTheDailyReward) {
    // The bound is exclusive, so the last skin alone stays locked and the offer has one candidate.
    // The look expected below, Char/B25, is that skin.
    for (int id = 0; id < kLastSkin; ++id) UnlockSkin(id);
    Visit("Home");
    EXPECT_EQ(SkinsOf("adsSpecialSkinButton/figures/playerFire").front(), "Char/B25");
    Play("tap GetSkinAdsHome.GetSkin \n wait 6");
    EXPECT_EQ(SelectedSkin, 25);
    EXPECT_FALSE(IsShown("adsSpecialSkinButton"));
    // With no locked skin left, a new visit must not bring the button back either.
    Visit("Home");
    EXPECT_FALSE(IsShown("adsSpecialSkinButton"));
}

TEST_F(Offers, AnAdThatIsNotWatchedChangesNothingOnAnyOffer) {
    struct Case {
        std::string offer;
        // Brings the offer on screen after the visit to Home; it is empty where the visit alone is
        // enough.
        std::function<void()> open;
    };
    const auto openShop = [this](const std::string& then) {
        Play("tap skins \n wait 1 \n " + then + " \n wait 0.5");
    };
    // The shop entries capture openShop by reference, which holds because the cases are run before
    // this function returns.
    const std::vector<Case> cases{
        {"NewSkinUI.GetSkin",
         [this] {
             NewSkinID = 12;
             ArriveFromLevel(14, true, 0, "Home");
             Play("until page NewSkinPage");
         }},
        {"GetSkinAdsHome.GetSkin", [] {}},
        {"SpecialPack.TryClick", [this] { Play("tap trySkin \n wait 1"); }},
        {"PopupShowSkin.GetSkin",
         [this] {
             Named("specialSkin")->SetActive(true);
             Play("until button PopupShowSkin.GetSkin");
         }},
        {"SkinShopMgr.TryClick", [&] { openShop("tap cell1"); }},
        {"SkinShopMgr.GetAdsClick", [&] { openShop("tap SkinShopMgr.SelectRescuseTab \n tap cell1"); }},
        {"CoinRequestUI.GetCoinsAdsHome",
         [&] { openShop("tap SkinShopMgr.SelectCoinTab \n tap SkinShopMgr.StartRandom"); }},
    };
    // A balance above zero lets a deduction show as well as a payment.
    Gold = 100;
    SetLevelUnLock(14);
    // Three ad outcomes times seven offers make 21 rounds in one running game, so a round must not
    // leave anything behind for the next.
    for (const char* ads : {"close", "fail", "none"}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.offer + " " + ads);
            // The first case leaves skin 12 pending when its ad is not watched; without this reset
            // its page could come up in the later visits.
            NewSkinID = 0;
            Visit("Home");
            each.open();
            // Taken after the offer is open, so that changes made by reaching it, such as the
            // pending skin id, do not count against the ad.
            const std::string before = Profile();
            // The outcome is set before the tap that asks for the ad, and put back to watch at the
            // end so that the next round starts from the same mode.
            Play(fmt::format("ads {} \n tap {} \n wait 6 \n ads watch", ads, each.offer));
            EXPECT_EQ(Profile(), before);
        }
    }
}

TEST_F(Offers, TheComboShowRunsEachHeroShortOfHisEnemyAndItsTrialOutlastsTheVisit) {
    // Leaves skins 6 and 20 and weapon 6 locked. The show may pick either skin, but it has one
    // weapon to pick.
    for (int id = 0; id < skinCount; ++id) {
        if (id != 6 && id != 20) UnlockSkin(id);
    }
    UnlockSkin(25);
    for (int id = 0; id <= kLastWeapon; ++id) {
        if (id != 6) UnlockWeapon(id);
    }
    Visit("Home");
    Named("specialSkin")->SetActive(true);
    Play("wait 5");
    const auto x = [](std::string_view path) { return Named(path)->LocalPosition().x; };
    // The heroes come from opposite sides, hence the opposite signs: with both enemies at x = 500,
    // red would stop at 200 and blue at 800.
    EXPECT_FLOAT_EQ(x("stage/redPos"), x("stage/redEnemy") - 300);
    EXPECT_FLOAT_EQ(x("stage/BluePos"), x("stage/blueEnemy") + 300);
    // Read before the tap, while the stage is still up, because the pick may be 6 or 20 and the
    // skin worn afterwards must be the one that was shown.
    const std::string skin = Named<Skeleton>("stage/redPos/hero")->Skins().front();
    EXPECT_TRUE(skin == "Char/B6" || skin == "Char/B20") << skin;
    Play("tap PopupShowSkin.GetSkin \n wait 6");
    EXPECT_FALSE(IsShown("specialSkin"));
    EXPECT_EQ("Char/B" + std::to_string(SelectedSkin), skin);
    EXPECT_EQ(SelectedWeapon, 6);
    EXPECT_EQ(LastSelectedSkin, 0);
    EXPECT_TRUE(*HomeSkinUI::cantResetTrySkin);
}

// Asking for a single win must not make the show come round again in the same visit: once it is
// closed, the chain has to move on to completedObjects.
TEST_F(Offers, TheChainShowsTheComboShowOnceAVisitHoweverFewWinsItWants) {
    driver.SetRemote("home_remote", R"({"comboSkinCount": 1})");
    ArriveFromLevel(7, true, 0, "Home");
    Play("until button PopupShowSkin.ClosePopup \n tap PopupShowSkin.ClosePopup \n wait 3");
    EXPECT_FALSE(IsShown("specialSkin"));
    EXPECT_TRUE(IsShown("completedObjects"));
}

/// The real levels, with the offers that they hold.
class OffersInLevels : public GameTest {
protected:
    // A fresh runner for each script; driver, player and printed outlive it, so a test can split
    // its play over several calls with checks in between.
    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    // Built from the driver of the base class, which is constructed before this member.
    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_F(OffersInLevels, TheFreeGiftGivesTheFirstLockedCoinSkinElseTheFirstLockedWeapon) {
    struct Case {
        std::vector<int> ownedSkins;
        std::vector<int> ownedWeapons;
        std::string title;
        int skin;
        int weapon;
    };
    // Ownership adds up from case to case. First 6 and 7 are owned, so skin 8 is given and weapon
    // 0 stays in hand. Then the remaining coin skins and weapons 1 to 3 are owned, so weapon 4 is
    // given while skin 8, worn since the first case, stays on.
    const std::vector<Case> cases{
        {{6, 7}, {}, "NEW SKIN UNLOCKED", 8, 0},
        {{8, 10, 11, 15, 23, 22, 19}, {1, 2, 3}, "NEW WEAPON UNLOCKED", 8, 4},
    };
    driver.SetRemote("engage_data", R"({"isChurn": true})");
    Play("pref day 2 \n level 1");
    EXPECT_TRUE(Named("giftSlot")->IsActiveInScene());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.title);
        // The slot is off while ownership changes and then enabled again, so that it picks its
        // gift from the new state.
        Named("giftSlot")->SetActive(false);
        for (const int skin : each.ownedSkins) UnlockSkin(skin);
        for (const int weapon : each.ownedWeapons) UnlockWeapon(weapon);
        Named("giftSlot")->SetActive(true);
        Play("wait 1");
        EXPECT_EQ(Named<Label>("giftSlot/panel/title/label")->text, each.title);
        Play("tap NewSkinUI.GetFreeSkin \n wait 0.5");
        EXPECT_FALSE(Named("giftSlot")->IsActiveInScene());
        EXPECT_EQ(SelectedSkin, each.skin);
        EXPECT_EQ(SelectedWeapon, each.weapon);
        EXPECT_TRUE(IsUnlockedSkin(each.skin));
        EXPECT_TRUE(IsUnlockedWeapon(each.weapon));
    }
    for (int id = 0; id <= kLastSkin; ++id) UnlockSkin(id);
    for (int id = 0; id <= kLastWeapon; ++id) UnlockWeapon(id);
    Named("giftSlot")->SetActive(true);
    // With everything owned there is no gift to show, and the slot has to switch itself off within
    // a single step.
    driver.Step();
    EXPECT_FALSE(Named("giftSlot")->IsActiveInScene());
}

TEST_F(OffersInLevels, TheTrialSkinAsksAgainAfterACancelledAdAndIsWornOnceOneIsWatched) {
    UnlockSkin(7);
    SelectedSkin = 7;
    Play("level 2 \n until button right");
    // Beside the fire hero, who is steered first.
    const Ref<Node> pickup = Named("s");
    pickup->SetPosition(pickup->Position() + Vec2{9, 0});
    // The first touch ends in a cancelled ad: skin 7 stays on and the pickup stays in the level,
    // ready for the second touch.
    Play("ads close \n hold right \n wait 1 \n hold none \n wait 6");
    EXPECT_EQ(SelectedSkin, 7);
    EXPECT_TRUE(Named("s")->IsActiveInScene());
    Play("walk 8.5 \n ads watch \n hold right \n wait 1 \n hold none \n wait 6");
    EXPECT_FALSE(Named("s")->IsActiveInScene());
    EXPECT_NE(SelectedSkin, 7);
    // A trial is worn without being owned, and LastSelectedSkin keeps 7, the skin worn before it.
    EXPECT_FALSE(IsUnlockedSkin(SelectedSkin));
    EXPECT_EQ(LastSelectedSkin, 7);
    const auto reports = [](const char* type) {
        return std::ranges::count_if(Analytics::Sent(), [type](const AnalyticsEvent& sent) {
            // The name is tested first, so the first parameter is read from RewardVideoAd events
            // alone. Its key is the outcome and its value the place that asked for the ad.
            return sent.name == "RewardVideoAd" && sent.params.front().first == type &&
                   sent.params.front().second.AsString() == "TrySkinInGame";
        });
    };
    // Exactly one report for each outcome: holding right for a whole second against the pickup
    // must not ask for a second ad.
    EXPECT_EQ(reports("Cancel"), 1);
    EXPECT_EQ(reports("Completed"), 1);
}

}  // namespace
}  // namespace ember
