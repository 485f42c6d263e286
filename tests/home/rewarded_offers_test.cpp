/*
 * Checks the rewarded-ad buttons of the home counter from both sides: an ad that is closed, fails
 * or is missing must change nothing, and a watched one must pay its amount. The first part is a
 * parameterised suite that crosses the buttons with the ad outcomes and compares Profile before
 * and after the tap. The second plays three offers in a row and checks the totals.
 */
#include "home/home_test.h"

namespace ember {
namespace {

using namespace GameConfig;

class RewardedOffers : public HomeTest,
                       public testing::WithParamInterface<std::tuple<std::string, std::string>> {
protected:
    static std::string Profile() {
        int skins = 0;
        int weapons = 0;
        for (int id = 0; id <= kLastSkin; ++id) skins += IsUnlockedSkin(id);
        for (int id = 0; id <= kLastWeapon; ++id) weapons += IsUnlockedWeapon(id);
        return fmt::format("{} {} {} {}/{} {}/{} {} {} {} {}", Gold, Heart, MagnetTime, SelectedSkin,
                           SelectedWeapon, LastSelectedSkin, LastSelectedWeapon, GetlevelUnlock(),
                           CurrentLevel, skins, weapons);
    }
};

std::string NameOfOffer(const testing::TestParamInfo<std::tuple<std::string, std::string>>& info) {
    const std::string& button = std::get<0>(info.param);
    // A test name may not hold a dot, so the class part is cut off: "MainMenuManager.GetCoinsAds"
    // with "close" gives "GetCoinsAds_close". "TryButton" has no dot; find then returns npos,
    // adding 1 wraps it to 0, and the whole name is kept.
    return button.substr(button.find('.') + 1) + "_" + std::get<1>(info.param);
}

TEST_P(RewardedOffers, ChangeNothingWhenTheAdIsNotWatched) {
    const auto& [button, ads] = GetParam();
    SetLevelUnLock(24);
    Day = 7;
    ArriveFromLevel(25, true, 2000, "Home");
    Play("wait 9");
    // Read after the long wait, so that whatever the arrival itself pays is already in the text.
    const std::string before = Profile();
    Play(fmt::format("ads {} \n tap {} \n wait 6 \n expect scene Home", ads, button));
    EXPECT_EQ(Profile(), before);
}

// Five buttons times three outcomes make 15 tests.
INSTANTIATE_TEST_SUITE_P(Home, RewardedOffers,
                         testing::Combine(testing::Values("MainMenuManager.GetCoinsAds",
                                                          "MainMenuManager.GetHeartAds",
                                                          "MainMenuManager.GetMagnetAds",
                                                          "MainMenuManager.DoubleRewardAds", "TryButton"),
                                          testing::Values("close", "fail", "none")),
                         NameOfOffer);

TEST_F(HomeTest, TheCountersOffersPayWhenTheirAdIsWatched) {
    Day = 7;
    Visit("Home");
    Play("tap MainMenuManager.GetCoinsAds \n wait 6 \n tap MainMenuManager.GetHeartAds \n wait 6");
    Play("tap MainMenuManager.GetMagnetAds \n wait 12");
    EXPECT_EQ(Gold, 1500);
    // The heart count starts at 1, so the reward is added to it.
    EXPECT_EQ(Heart, 1 + HeartAdReward);
    EXPECT_EQ(MagnetTime, 90);
}

}  // namespace
}  // namespace ember
