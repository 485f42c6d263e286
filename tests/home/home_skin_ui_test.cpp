/*
 * Steps through the skin and weapon pairs shown by the hero on the home screen and checks which
 * pairs come up, which buttons they offer and what those buttons do. The pair on show is read back
 * from the skins set on the skeleton, so the tests see what the player sees. Most tests set the
 * unlocks first and then visit Home; a change made while Home is open is followed by a step
 * forward and back to bring the buttons up to date. The last tests cover the notification dots of
 * the shop and the wheel.
 */
#include "home/home_skin_ui.h"

#include "engine/core/calendar.h"
#include "engine/skeleton/skeleton.h"
#include "frame/events.h"
#include "frame/localization/custom_localization.h"
#include "home/catalogue/catalogue.h"
#include "home/home_test.h"

namespace ember {
namespace {

using namespace GameConfig;
using playtest::ShowsText;
using Pair = std::pair<int, int>;

class Showcase : public HomeTest {
protected:
    // Reads the numbers that follow the two prefixes, 6 and 7 characters long, so Char/B15 with
    // Sword/S6 gives 15 and 6. A part that is not set stays at -1.
    static Pair Shown() {
        Pair pair{-1, -1};
        for (const std::string& skin : Named<Skeleton>("playerFire")->Skins()) {
            if (skin.starts_with("Char/B")) pair.first = std::stoi(skin.substr(6));
            if (skin.starts_with("Sword/S")) pair.second = std::stoi(skin.substr(7));
        }
        return pair;
    }

    /// The pairs that the next button shows, from the one on show until it comes round again.
    std::vector<Pair> Round() {
        std::vector<Pair> seen{Shown()};
        // Stops when the first pair is back on show, so the showcase ends where it began. The
        // limit of 30 ends the loop if that pair never returns.
        for (Play("tap next"); Shown() != seen.front() && seen.size() < 30; Play("tap next"))
            seen.push_back(Shown());
        return seen;
    }

    void StepTo(Pair pair) {
        // Tries at most 30 steps, so a pair that is not in the round fails the assertion rather
        // than looping for ever.
        for (int step = 0; step < 30 && Shown() != pair; ++step) Play("tap next");
        ASSERT_EQ(Shown(), pair);
    }

    // Joins the names in the fixed order of the list, so expected strings must follow that order.
    std::string Buttons() const {
        std::vector<std::string> shown;
        for (const char* name : {"SelectButton", "TryButton", "GetButton", "BuyButton"}) {
            if (IsShown(name)) shown.emplace_back(name);
        }
        return fmt::to_string(fmt::join(shown, " "));
    }
};

TEST_F(Showcase, StepsRoundThePairsWhoseSkinAndWeaponAreBothLocked) {
    UnlockWeapon(3);
    UnlockSkin(21);
    Visit("Home");
    const std::vector<Pair> round = Round();
    EXPECT_EQ(round.size(), 19);
    // The two lists are parallel, one index making one pair. Indices 3 to 21 give the 19 pairs
    // counted above.
    for (size_t pair = 3; pair < 22; ++pair)
        EXPECT_THAT(round, testing::Contains(Pair{ListSkinShow[pair], ListWeponShow[pair]}));
    Play("tap previous");
    // The round ended on its first pair, so one step back must reach its last.
    EXPECT_EQ(Shown(), round.back());
}

TEST_F(Showcase, WithEveryPairHalfOwnedAllButTheLastAreShown) {
    // Owning every weapon leaves no pair with both halves locked, so the rule of the previous test
    // would show nothing.
    for (const int weapon : ListWeponShow) UnlockWeapon(weapon);
    Visit("Home");
    const std::vector<Pair> round = Round();
    EXPECT_EQ(round.size(), 22);
    EXPECT_THAT(round, testing::Not(testing::Contains(Pair{12, 5})));
}

TEST_F(Showcase, ItsLabelsAndThePlayButtonSpeakThePlayersLanguage) {
    SetLevelUnLock(23);
    Visit("Home");
    CustomLocalization::SetLanguage("Portuguese");
    // Stepping away and back redraws the labels, as the language changed after the screen was
    // built.
    Play("tap next \n tap previous");
    StepTo({15, 6});
    EXPECT_TRUE(ShowsText("COMPRAR"));
    StepTo({5, 7});
    EXPECT_TRUE(ShowsText("LIBERA NA FASE 24"));
    Visit("Home");
    EXPECT_TRUE(ShowsText("FASE 24"));
}

TEST_F(Showcase, OffersWhatThePairOnShowAllows) {
    SetLevelUnLock(23);
    Visit("Home");
    StepTo({15, 6});
    EXPECT_EQ(Buttons(), "TryButton BuyButton");
    EXPECT_TRUE(ShowsText("BUY SKIN"));
    StepTo({5, 7});
    EXPECT_EQ(Buttons(), "TryButton BuyButton");
    EXPECT_TRUE(ShowsText("UNLOCK AT LEVEL 24"));
    // Winning level 24 turns the offer for the pair 5 and 7 from buying into getting.
    SetLevelUnLock(24);
    UnlockSkin(20);
    Play("tap next \n tap previous");
    EXPECT_EQ(Buttons(), "TryButton GetButton");
    StepTo({20, 6});
    // Skin 20 is owned but weapon 6 is not, so the pair can only be tried. Once both are owned it
    // can be selected, and once worn it offers no button.
    EXPECT_EQ(Buttons(), "TryButton");
    UnlockWeapon(6);
    Play("tap next \n tap previous");
    EXPECT_EQ(Buttons(), "SelectButton");
    Play("tap SelectButton");
    EXPECT_EQ(Buttons(), "");
    EXPECT_EQ(Pair(SelectedSkin, SelectedWeapon), Pair(20, 6));
}

TEST_F(Showcase, BuyOpensTheShopAtTheTabOfTheSkinOnShow) {
    // One skin for each way of getting it, with the shop tab that must open for it.
    const std::vector<std::pair<Pair, std::string>> cases{
        {{15, 6}, "grids/coin"}, {{5, 7}, "grids/rescue"}, {{13, 3}, "grids/premium"}};
    for (const auto& [pair, tab] : cases) {
        Visit("Home");
        StepTo(pair);
        Play("tap BuyButton \n until page SkinPage \n wait 0.5");
        EXPECT_TRUE(IsShown(tab)) << tab;
    }
}

TEST_F(Showcase, ATrialEndsWhenTheHeroesAreShownAgainUnlessTheComboGaveIt) {
    Catalogue::StartPairTrial(5, 8);
    // The flag lets the trial outlive a visit. With it cleared, the next visit puts the first pair
    // back on and marks that no trial is running.
    HomeSkinUI::cantResetTrySkin = true;
    Visit("Home");
    EXPECT_EQ(Pair(SelectedSkin, SelectedWeapon), Pair(5, 8));
    HomeSkinUI::cantResetTrySkin = false;
    Visit("Home");
    EXPECT_EQ(Pair(SelectedSkin, SelectedWeapon), Pair(0, 0));
    EXPECT_EQ(LastSelectedSkin, kNoTrial);
}

TEST_F(Showcase, AChangeInTheShopShowsTheWornPairAndStopsTheShow) {
    ArriveFromLevel(2, true, 0, "Home");
    Catalogue::GrantSkin(7);
    PostEvent(nullptr, EventID::UpdateShopSkin);
    EXPECT_EQ(Shown(), Pair(7, 0));
    // Eight seconds are enough for the show after a win to move on to another pair, so an
    // unchanged pair means that it has stopped.
    Play("wait 8");
    EXPECT_EQ(Shown(), Pair(7, 0));
}

TEST_F(Showcase, AfterAWinTheHeroesCheerAndThenMoveOn) {
    ArriveFromLevel(2, true, 0, "Home");
    EXPECT_EQ(Named<Skeleton>("playerFire")->Playing(), "Basic/win_2");
    Play("wait 8");
    EXPECT_NE(Shown(), Pair(0, 0));
}

TEST_F(Showcase, TryingAPairForAnAdWearsItInTheNextLevel) {
    SetLevelUnLock(1);
    Visit("Home");
    const Pair tried = Shown();
    // An ad closed early must start no trial and leave the worn pair as it was.
    Play("ads close \n tap TryButton \n wait 2");
    EXPECT_EQ(Pair(SelectedSkin, SelectedWeapon), Pair(0, 0));
    Play("ads watch \n tap TryButton \n until scene Level_2");
    EXPECT_EQ(Pair(SelectedSkin, SelectedWeapon), tried);
    // During the trial these fields keep the pair worn before it.
    EXPECT_EQ(Pair(LastSelectedSkin, LastSelectedWeapon), Pair(0, 0));
}

TEST_F(Showcase, GettingAReachedRescueSkinForAnAdOwnsAndWearsThePair) {
    SetLevelUnLock(24);
    Visit("Home");
    StepTo({5, 7});
    Play("tap GetButton \n wait 5");
    // One ad unlocks both halves of the pair, not the skin alone.
    EXPECT_TRUE(IsUnlockedSkin(5) && IsUnlockedWeapon(7));
    EXPECT_EQ(Pair(SelectedSkin, SelectedWeapon), Pair(5, 7));
    EXPECT_EQ(Buttons(), "");
}

struct ShopDot {
    int levelUnlock;
    float gold;
    int draws;
    bool isShown;
};

class ShopDots : public Showcase, public testing::WithParamInterface<ShopDot> {};

TEST_P(ShopDots, ShowWhatCanBeHad) {
    const ShopDot& dot = GetParam();
    SetLevelUnLock(dot.levelUnlock);
    Gold = dot.gold;
    RandomCount = dot.draws;
    Visit("Home");
    EXPECT_EQ(IsShown("skins/dot"), dot.isShown);
}

// Five levels won light the dot without any gold. With four it depends on gold and earlier draws:
// 20000 is enough before the first draw, 29999 is too little after one, and even a million does
// not light it after seven.
INSTANTIATE_TEST_SUITE_P(Showcase, ShopDots,
                         testing::Values(ShopDot{4, 0, 0, false}, ShopDot{5, 0, 0, true},
                                         ShopDot{4, 20000, 0, true}, ShopDot{4, 29999, 1, false},
                                         ShopDot{4, 1e6, 7, false}));

TEST_F(Showcase, TheWheelsDotShowsOnceTheFreeSpinIsDue) {
    Calendar::Set(Calendar::Now());
    // Puts the last spin 7170 seconds back, 30 short of two hours, so the wait below reaches the
    // moment when the spin is due.
    TimeSpin = FormatDateTime(Calendar::Now() - std::chrono::seconds(2 * 3600 - 30));
    Visit();
    EXPECT_FALSE(IsShown("spinNotif"));
    Play("wait 30");
    EXPECT_TRUE(IsShown("spinNotif"));
    TimeSpin = "";
    Visit();
    EXPECT_TRUE(IsShown("spinNotif"));
}

}  // namespace
}  // namespace ember
