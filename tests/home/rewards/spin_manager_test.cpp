/*
 * Checks when the home screen's wheel offers its free spin and when it offers one for an ad
 * instead. Each test writes the time of the last claim to TimeSpin, opens the wheel with the
 * calendar set to a chosen time, then lets script waits move the game on and looks at which
 * buttons show.
 */
#include "engine/core/calendar.h"
#include "home/home_test.h"

namespace ember {
namespace {

using namespace GameConfig;
using namespace std::chrono_literals;
using playtest::ShowsText;

class LuckyWheel : public HomeTest {
protected:
    /// Opens the wheel with the clock at that time.
    void OpenWheelAt(DateTime now) {
        Visit("Home");
        Calendar::Set(now);
        Play("tap animatorSpin \n wait 0.5");
    }

    static bool OffersTheFreeSpin() {
        return IsShown("spin") && !IsShown("spinAds") && !IsShown("timeObject");
    }
};

TEST_F(LuckyWheel, TheFreeSpinComesBackTwoHoursAfterTheLastWasClaimed) {
    TimeSpin = FormatDateTime(*ParseDateTime("2026-04-10T10:00:00"));
    OpenWheelAt(*ParseDateTime("2026-04-10T11:30:00"));
    EXPECT_TRUE(ShowsText("00:30:00"));
    EXPECT_TRUE(IsShown("spinAds"));
    EXPECT_FALSE(IsShown("spin"));
    // The half second spent opening counts too, so this ends at about 11:59:57.5, with the two
    // hours not yet up.
    Play("wait 1797");
    EXPECT_TRUE(ShowsText("00:00:03"));
    EXPECT_FALSE(IsShown("spin"));
    // At 11:59:58, when the countdown shows "00:00:02".
    Play("wait 1");
    EXPECT_TRUE(OffersTheFreeSpin());
}

TEST_F(LuckyWheel, AFreeSpinThatFallsDueDuringASpinForAnAdIsOfferedAfterIt) {
    const DateTime now = *ParseDateTime("2026-04-10T11:30:00");
    // Two hours less four seconds ago, so the free spin falls due four seconds after the wheel
    // opens, well inside the 14-second wait that follows the ad.
    TimeSpin = FormatDateTime(now - 2h + 4s);
    OpenWheelAt(now);
    ASSERT_TRUE(IsShown("spinAds"));
    Play("tap spinAds \n wait 14 \n tap SpinManager.ClickBtnGetReward \n wait 1");
    EXPECT_TRUE(OffersTheFreeSpin());
}

}  // namespace
}  // namespace ember
