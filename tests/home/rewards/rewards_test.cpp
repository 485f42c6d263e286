/*
 * Tests the home rewards where they meet the calendar, an early quit or an ad that is not watched.
 * Tests put the clock, remote settings and saved values in place first, then visit Home, play a
 * script and compare the Profile text. The wheel runs once for each sector with the outcome
 * forced, and the unwatched ads run once for each offer and ad outcome. State carries over a
 * "quit", which the new-year and chest tests rely on.
 */
#include "engine/core/calendar.h"
#include "home/home_test.h"
#include "home/rewards/reward_day.h"

namespace ember {
namespace {

using namespace GameConfig;

DateTime At(std::string_view text) { return *ParseDateTime(text); }

class Rewards : public HomeTest {
protected:
    /// Everything that a reward may change.
    static std::string Profile() {
        int skins = 0;
        int weapons = 0;
        for (int id = 0; id <= kLastSkin; ++id) skins += IsUnlockedSkin(id);
        for (int id = 0; id <= kLastWeapon; ++id) weapons += IsUnlockedWeapon(id);
        return fmt::format("{} {} {} keys {} day {} wears {}/{} owns {}/{} boxes {}", Gold, Heart, MagnetTime,
                           AvailableKeys, Day, SelectedSkin, SelectedWeapon, skins, weapons,
                           CountRewardLottery);
    }
};

TEST_F(Rewards, ADayOfTheNewYearComesAfterTheLastDaysOfTheOld) {
    struct Case {
        int day;
        int year;  // 0: kept before the year was
        std::string_view now;
        bool isLater;
    };
    // 2026 has 365 days. Day 365 of 2026 comes before day 1 of 2027 although 1 < 365, since the
    // year decides first; the same day is not later, and neither is a clock set back to the year
    // before. With year 0 the day number decides alone: on January 5, 5 > 365 fails and 5 > 4
    // holds.
    for (const Case& c :
         {Case{365, 2026, "2027-01-01T00:00:01", true}, Case{364, 2026, "2026-12-31T08:00:00", true},
          Case{365, 2026, "2026-12-31T23:59:59", false}, Case{5, 2027, "2026-12-31T12:00:00", false},
          Case{365, 0, "2027-01-05T12:00:00", false}, Case{4, 0, "2027-01-05T12:00:00", true}}) {
        kDailyClaimDay.day = c.day;
        kDailyClaimDay.year = c.year;
        EXPECT_EQ(kDailyClaimDay.IsBefore(At(c.now)), c.isLater) << c.day << "/" << c.year << " at " << c.now;
    }
}

TEST_F(Rewards, TheSevenDaysGoOnAcrossANewYear) {
    Day = 0;
    SetLevelUnLock(4);
    Calendar::Set(At("2026-12-31T21:00:00"));
    Visit("Home");
    Play("tap DailyRewards.Claim \n wait 5");
    EXPECT_EQ(Profile(), "4000 1 0 keys 0 day 1 wears 0/0 owns 1/1 boxes 0");
    Visit("Home");
    // A second visit on the day of the claim must not offer another one.
    EXPECT_FALSE(IsShown("dailyRewardPopup"));
    // Restarting between the two dates makes the second claim depend on what was saved, not on
    // what was still in memory.
    Play("quit");
    Calendar::Set(At("2027-01-01T07:00:00"));
    Visit("Home");
    Play("tap DailyRewards.Claim \n wait 2");
    EXPECT_EQ(Profile(), "4000 1 0 keys 0 day 2 wears 6/0 owns 2/1 boxes 0");
    EXPECT_FALSE(IsShown("dailyRewardPopup"));
}

TEST_F(Rewards, TheGiftsComeBackOnTheFirstDayOfTheYear) {
    // 25 seconds before midnight. The waits of 1, 6 and 16 seconds, together with the time taken
    // by the visit and the taps, carry the clock into January 1, where the gift can be had again.
    // Two gifts of 4 hearts on the starting 1 give 5, then 9.
    Calendar::Set(At("2026-12-31T23:59:35"));
    Visit("Home");
    Play("tap animatorGifts \n wait 1 \n tap DailyBooster.GetHeartAds \n wait 6");
    EXPECT_EQ(Heart, 5);
    EXPECT_FALSE(playtest::FindTappable("DailyBooster.GetHeartAds"));
    Play("wait 16 \n tap DailyBooster.GetHeartAds \n wait 6");
    EXPECT_EQ(Heart, 9);
}

TEST_F(Rewards, ALotteryThatOffersOnlyAdsCanStillBeLeft) {
    // With the free box already used up, the player has no box to open without an ad, so the close
    // button is the way on.
    FirstOpenFreeLottery = true;
    ArriveFromLevel(1, true, 0, "Home");
    ASSERT_TRUE(IsShown("lotteryPopup"));
    EXPECT_FALSE(playtest::FindTappable("LotterySlotController.TapFree"));
    Play("wait 5.5 \n tap close \n wait 1");
    EXPECT_FALSE(IsShown("lotteryPopup"));
    EXPECT_TRUE(IsShown("completedObjects"));
}

TEST_F(Rewards, AChestThatWasOpenedPaysEvenIfTheGameClosesAtOnce) {
    AvailableKeys = 3;
    Visit("Home");
    // Quitting straight after the tap leaves no time for the opening to play out, so the key and
    // the prize must both be settled by the tap itself.
    Play("tap chest1 \n quit");
    EXPECT_EQ(AvailableKeys, 2);
    // The prize is random, so a rise in any of the three will do; hearts start at 1, hence the
    // different bound.
    EXPECT_TRUE(Gold > 0 || Heart > 1 || MagnetTime > 0) << Profile();
}

class WheelSectors : public Rewards, public testing::WithParamInterface<int> {};

TEST_P(WheelSectors, TheWheelStopsWithThePointerOnTheSectorThatItPays) {
    const int sector = GetParam();
    std::vector<int> chances(8, 0);
    // All the weight lies on one sector, which makes the draw certain: sector 2 gives the list
    // 0,0,100,0,0,0,0,0. It is set before the visit so that the wheel finds it.
    chances[sector] = 100;
    driver.SetRemote("spin_config",
                     fmt::format(R"({{"listPercentageSpin": [{}]}})", fmt::join(chances, ",")));
    Visit("Home");
    Play("tap animatorSpin \n wait 1 \n tap SpinManager.StartSpin \n wait 7");
    int onTop = -1;
    float highest = -1e9f;
    // The pointer stands at the top, so the face with the greatest height is the one it points to.
    // The start value lies far below any face, so the first one always replaces it.
    for (int face = 0; face < 8; ++face) {
        const float y = Named(fmt::format("face{}", face))->Position().y;
        if (y > highest) std::tie(onTop, highest) = std::pair(face, y);
    }
    EXPECT_EQ(onTop, sector);
    Play("wait 3.5 \n tap SpinManager.ClickBtnGetReward \n wait 4");
    // Indexed by sector and measured from 0 gold, 1 heart and one skin and weapon owned: sector 3
    // adds 2 hearts and reads "0 3 0", sector 2 puts on skin 17 and owns 2/1.
    const std::array paid{
        "0 1 0 keys 0 day 7 wears 0/7 owns 1/2 boxes 0",    "0 2 0 keys 0 day 7 wears 0/0 owns 1/1 boxes 0",
        "0 1 0 keys 0 day 7 wears 17/0 owns 2/1 boxes 0",   "0 3 0 keys 0 day 7 wears 0/0 owns 1/1 boxes 0",
        "5000 1 0 keys 0 day 7 wears 0/0 owns 1/1 boxes 0", "0 1 0 keys 0 day 7 wears 15/0 owns 2/1 boxes 0",
        "4000 1 0 keys 0 day 7 wears 0/0 owns 1/1 boxes 0", "0 5 0 keys 0 day 7 wears 0/0 owns 1/1 boxes 0"};
    EXPECT_EQ(Profile(), paid.at(sector));
    // The time of the spin has to be stored along with the prize.
    EXPECT_FALSE(TimeSpin.Get().empty());
}

INSTANTIATE_TEST_SUITE_P(Home, WheelSectors, testing::Range(0, 8));

/// An offer that is reached by taps, and the tap that asks for its ad.
struct Offer {
    std::string name;
    std::string reach;
    std::string ask;
};

class UnwatchedAds : public Rewards, public testing::WithParamInterface<std::tuple<Offer, std::string>> {};

TEST_P(UnwatchedAds, ChangeNothing) {
    const auto& [offer, ads] = GetParam();
    AvailableKeys = 3;
    // A spin recorded just now uses up the free one, so that StartSpin has to ask for an ad.
    TimeSpin = FormatDateTime(Calendar::Now());
    // Set before the arrival, because the daily popup has to come up by itself in this case.
    if (offer.name == "ClaimX2") Day = 0;
    // The lottery comes up after level 1, so the box offer arrives from there and the others from
    // level 4.
    ArriveFromLevel(offer.name == "OpenBox" ? 1 : 4, true, 0, "Home");
    Play(offer.reach + " \n wait 3");
    // Read after the way in, since the chests opened there pay random prizes and ClaimX2 makes its
    // plain claim; what remains to compare is the ad alone.
    const std::string before = Profile();
    const float angle = StartAngleSpin;
    Play(fmt::format("ads {} \n tap {} \n wait 8", ads, offer.ask));
    EXPECT_EQ(Profile(), before);
    // The wheel's angle is not part of Profile, so it is checked apart: a refused ad must not turn
    // the wheel.
    EXPECT_EQ(StartAngleSpin, angle);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Offer, std::string>>& info) {
    return std::get<0>(info.param).name + "_" + std::get<1>(info.param);
}

// Five offers times two outcomes make ten tests, named like "Keys_close". Every way in starts with
// the three chests, because the three keys bring up their room first and it has to be finished
// before the other popups can be reached.
INSTANTIATE_TEST_SUITE_P(
    Home, UnwatchedAds,
    testing::Combine(
        testing::Values(
            Offer{"Keys", "tap chest1 \n tap chest2 \n tap chest3", "ChestCompleted.GetKeyChest"},
            Offer{"ClaimX2",
                  "tap chest1 \n tap chest2 \n tap chest3 \n wait 2 \n tap close \n wait 1 \n tap "
                  "DailyRewards.Claim",
                  "DailyRewards.ClaimX2"},
            Offer{
                "Spin",
                "tap chest1 \n tap chest2 \n tap chest3 \n wait 2 \n tap close \n wait 1 \n tap animatorSpin",
                "SpinManager.StartSpin"},
            Offer{"Gift",
                  "tap chest1 \n tap chest2 \n tap chest3 \n wait 2 \n tap close \n wait 1 \n tap "
                  "animatorGifts",
                  "DailyBooster.GetSkinAds"},
            Offer{"OpenBox", "tap chest1 \n tap chest2 \n tap chest3 \n wait 2 \n tap close \n wait 2",
                  "LotterySlotController.TapAds"}),
        testing::Values("close", "fail")),
    NameOf);

}  // namespace
}  // namespace ember
