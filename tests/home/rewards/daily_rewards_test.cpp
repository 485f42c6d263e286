/*
 * Covers the seven-day reward popup and the daily booster, with the calendar set by hand so that
 * the day of the year is known. Day counts the claims made and FirstDay holds the day of the year
 * of the latest one, so tests set both, and the clock, before they visit Home. Profile puts what a
 * claim may change into one line of text, which the parameterised claims compare whole.
 */
#include "engine/core/calendar.h"
#include "home/home_test.h"
#include "home/rewards/daily_booster.h"

namespace ember {
namespace {

using namespace GameConfig;
using playtest::FindTappable;
using playtest::ShowsText;

/// The 10th of April is the 100th day of the year.
constexpr auto kDay100 = "2026-04-10T09:00:00";

// The text has to be a valid date and time, because the parsed result is dereferenced without a
// check.
void SetClock(std::string_view text) { Calendar::Set(*ParseDateTime(text)); }

class DailyReward : public HomeTest {
protected:
    /// What a claim may change.
    static std::string Profile() {
        return fmt::format("{} gold {} hearts day {} wears {}/{}", Gold, Heart, Day, SelectedSkin,
                           SelectedWeapon);
    }
};

TEST_F(DailyReward, TheFirstClaimGivesCoinsAndOffersTwiceAsManyAgain) {
    Day = 0;
    SetLevelUnLock(4);
    SetClock(kDay100);
    Visit("Home");
    ASSERT_TRUE(IsShown("dailyRewardPopup"));
    // The visit alone stores today's number, before anything is claimed.
    EXPECT_EQ(FirstDay, 100);
    EXPECT_FALSE(IsShown("claimedToday"));
    Play("tap DailyRewards.Claim \n wait 2.5");
    EXPECT_EQ(Profile(), "4000 gold 1 hearts day 1 wears 0/0");
    EXPECT_EQ(FirstDay, 100);
    EXPECT_TRUE(FindTappable("DailyRewards.ClaimX2"));
    // The way to refuse the doubling comes on later than the doubling itself: absent after 2.5
    // seconds, it can be tapped one second on.
    EXPECT_FALSE(FindTappable("DailyRewards.NoThanksButtonClick"));
    EXPECT_FALSE(IsShown("claimedToday"));
    Play("wait 1 \n tap DailyRewards.NoThanksButtonClick \n wait 1.5");
    EXPECT_FALSE(IsShown("dailyRewardPopup"));

    // Opened again on the same day, there is nothing to claim; the first card is ticked, and the mark of a
    // claimed day stands where the buttons were.
    Play("tap dailyRewardButton \n wait 1");
    EXPECT_FALSE(FindTappable("DailyRewards.Claim"));
    EXPECT_TRUE(IsShown("claimedToday"));
    EXPECT_TRUE(IsShown("day1/checkImg"));
    EXPECT_FALSE(IsShown("day2/checkImg"));
}

TEST_F(DailyReward, OpenedByTheButtonAsTheHomeScreenOpensItStillLetsTheScreenBeLaidOut) {
    Day = 0;
    SetLevelUnLock(4);
    Play("scene Blank");
    MainMenuManager::isHome = true;
    // Loaded directly instead of through Visit, because the tap has to land as soon as the button
    // can be touched.
    SceneMgr::Instance()->LoadSceneWithName("Home");
    // Before the popups of the home screen come on, as a quick finger does.
    ASSERT_TRUE(driver.WaitUntil([] { return FindTappable("dailyRewardButton").has_value(); }));
    Play("tap dailyRewardButton \n wait 1 \n tap DailyRewards.Claim \n wait 3.5 \n tap noThanks \n wait 1.5");
    EXPECT_FALSE(IsShown("dailyRewardPopup"));
    // The play button must be reachable again, which shows that the early popup did not leave the
    // screen blocked.
    EXPECT_TRUE(FindTappable("MainMenuManager.PlayGame"));
}

/// A claim on a later day, and what the ad that doubles it adds.
struct Claim {
    std::string name;
    // Claims made before this one; the claim under test raises it by one.
    int day;
    /// Owned before the claim.
    std::vector<int> skins;
    // Expected Profile text right after the claim.
    std::string claimed;
    /// Empty when no doubling is offered, and the popup closes by itself.
    std::string doubled;
};

class LaterClaims : public DailyReward, public testing::WithParamInterface<Claim> {};

TEST_P(LaterClaims, GiveTheNextDayOfTheCycleWhateverDaysWereMissed) {
    const Claim& claim = GetParam();
    Day = claim.day;
    FirstDay = 100;
    for (const int skin : claim.skins) UnlockSkin(skin);
    // Day 103 of the year against a last claim on day 100: two days were missed, yet the cycle
    // goes on with the next reward and does not skip or restart.
    SetClock("2026-04-13T09:00:00");
    Visit("Home");
    ASSERT_TRUE(IsShown("dailyRewardPopup"));
    Play("tap DailyRewards.Claim \n wait 2.5");
    EXPECT_EQ(Profile(), claim.claimed);
    EXPECT_EQ(FirstDay, 103);
    if (claim.doubled.empty()) {
        EXPECT_FALSE(IsShown("dailyRewardPopup"));
        return;
    }
    Play("tap DailyRewards.ClaimX2 \n wait 10");
    EXPECT_EQ(Profile(), claim.doubled);
    EXPECT_FALSE(IsShown("dailyRewardPopup"));
}

// The ad adds twice the claim on top of it, so the total gain is threefold: 5000 gold becomes
// 15000, and 4 hearts on the starting 1 give 5, then 5 + 8 = 13. A skin already owned on the
// second day turns into 5000 gold and is not put on, while the finale puts on skin 8 whether or
// not it was owned.
INSTANTIATE_TEST_SUITE_P(
    Home, LaterClaims,
    testing::Values(
        Claim{"NewSkin", 1, {}, "0 gold 1 hearts day 2 wears 6/0", ""},
        Claim{
            "OwnedSkin", 1, {6}, "5000 gold 1 hearts day 2 wears 0/0", "15000 gold 1 hearts day 2 wears 0/0"},
        Claim{"NewWeapon", 2, {}, "0 gold 1 hearts day 3 wears 0/2", ""},
        Claim{"Hearts", 3, {}, "0 gold 5 hearts day 4 wears 0/0", "0 gold 13 hearts day 4 wears 0/0"},
        Claim{
            "Finale", 6, {}, "20000 gold 11 hearts day 7 wears 8/0", "60000 gold 31 hearts day 7 wears 8/0"},
        Claim{"OwnedFinale",
              6,
              {8},
              "20000 gold 11 hearts day 7 wears 8/0",
              "60000 gold 31 hearts day 7 wears 8/0"}),
    [](const testing::TestParamInfo<Claim>& info) { return info.param.name; });

TEST_F(DailyReward, TheSeventhDayTellsWhatItAddedInTwoLines) {
    Day = 6;
    FirstDay = 100;
    SetClock("2026-04-13T09:00:00");
    Visit("Home");
    Play("tap DailyRewards.Claim \n wait 0.5");
    // The same amounts as in the Finale claim, read soon after the tap while the message is still
    // up.
    EXPECT_TRUE(ShowsText("+ 10 LIVES\n+ 20000 COINS"));
}

// Day is left as the fixture sets it. A new date alone must not open the popup, though the button
// still shows the cards with the last one ticked.
TEST_F(DailyReward, AfterTheSeventhClaimThereIsNothingMoreToClaim) {
    FirstDay = 100;
    SetClock("2026-04-20T09:00:00");
    Visit("Home");
    EXPECT_FALSE(IsShown("dailyRewardPopup"));
    Play("tap dailyRewardButton \n wait 1");
    EXPECT_FALSE(FindTappable("DailyRewards.Claim"));
    EXPECT_TRUE(IsShown("day7/checkImg"));
}

TEST_F(DailyReward, TheBoosterOffersTheFirstLockedPremiumSkinAndKeepsItForTheDay) {
    for (const int skin : {14, 17}) UnlockSkin(skin);
    SetClock("2026-04-10T10:30:15");
    Visit("Home");
    Play("tap animatorGifts \n wait 0.5");
    // From 10:30:15 to midnight is 13:29:45. The last digit is left out because the clock has
    // moved on a little by the time the popup is read.
    EXPECT_TRUE(ShowsText("13:29:4"));
    Play("tap DailyBooster.GetSkinAds \n wait 8");
    EXPECT_EQ(DailyBooster::SavedSkin, 3);
    EXPECT_EQ(SelectedSkin, 3);
    // Closing and opening again on the same day must show the skin as collected, not offer the
    // next locked one.
    Play("tap close \n wait 1 \n tap animatorGifts \n wait 1");
    EXPECT_TRUE(IsShown("skinContent/collected"));
    EXPECT_FALSE(IsShown("skinContent/get"));
}

}  // namespace
}  // namespace ember
