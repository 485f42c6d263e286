#include "home/home_test.h"

namespace ember {
namespace {

using namespace GameConfig;
using playtest::FindTappable;

class Lottery : public HomeTest {
protected:
    /// Owns the skins of the table's skin row, so that only the best prize wears one of these.
    Lottery() {
        for (const int skin : {7, 11, 19, 22, 23}) UnlockSkin(skin);
    }

    static bool WearsTheBestPrize() {
        return std::ranges::find(kBestPrizes, static_cast<int>(SelectedSkin)) != kBestPrizes.end();
    }

    void Arrive() {
        ArriveFromLevel(1, true, 0, "Home");
        ASSERT_TRUE(IsShown("lotteryPopup"));
        Play("wait 2");
    }

    static constexpr std::array kBestPrizes{10, 6, 15, 8};
};

TEST_F(Lottery, TheFourthBoxOfAShowingHoldsTheBestPrize) {
    CountRewardLottery = 5;
    Arrive();
    Play("tap LotterySlotController.TapFree \n wait 2");
    EXPECT_TRUE(FirstOpenFreeLottery);
    EXPECT_FALSE(FindTappable("LotterySlotController.TapFree")) << "one box a showing is free";
    Play("tap LotterySlotController.TapAds \n wait 8 \n tap LotterySlotController.TapAds \n wait 8");
    EXPECT_FALSE(WearsTheBestPrize()) << SelectedSkin;
    Play("tap LotterySlotController.TapAds \n wait 8");
    EXPECT_TRUE(WearsTheBestPrize()) << SelectedSkin;
    EXPECT_EQ(CountRewardLottery, 8);

    // Once the first free box is had, later showings offer ads alone.
    Play("tap close \n wait 1");
    Arrive();
    EXPECT_FALSE(FindTappable("LotterySlotController.TapFree"));
    EXPECT_TRUE(FindTappable("LotterySlotController.TapAds"));
}

TEST_F(Lottery, TheFirstBoxEverOpenedForAnAdHoldsTheBestPrizeAndOnlyOnce) {
    Arrive();
    Play("tap LotterySlotController.TapAds \n wait 8");
    EXPECT_TRUE(WearsTheBestPrize()) << SelectedSkin;
    const int prize = SelectedSkin;
    EXPECT_EQ(CountRewardLottery, 1);
    for (int box = 2; box <= 4; ++box) Play("tap LotterySlotController.TapAds \n wait 8");
    // The fifth passes the check again, with no best prize left in this showing.
    SelectedSkin = 0;
    Play("tap LotterySlotController.TapAds \n wait 8");
    EXPECT_NE(SelectedSkin, prize);
    EXPECT_EQ(CountRewardLottery, 5);
}

}  // namespace
}  // namespace ember
