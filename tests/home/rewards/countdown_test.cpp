/*
 * Checks the five-minute countdown by moving the calendar by hand and stepping once before each
 * reading.
 */
#include "home/rewards/time_reward.h"

#include "support/engine_test.h"

namespace ember {
namespace {

using namespace std::chrono_literals;

struct TimeRewardTest : EngineTest {
    // The elaborated name picks the class even if a function or variable called TimeReward is in
    // scope.
    TimeRewardTest() { Registry::Get().Add<class TimeReward>(); }
};

TEST_F(TimeRewardTest, CountsFiveMinutesDownFromItsEnablingAndStartsAgainWhenReset) {
    Calendar::Set(*ParseDateTime("2026-12-31T23:58:00"));
    const auto timer = Build("Timer: {TimeReward: {}}")->Get<class TimeReward>();
    Step();
    EXPECT_EQ(timer->timeCountDown, 5min);

    Calendar::Set(Calendar::Now() + 3min);
    Step();
    EXPECT_EQ(timer->timeCountDown, 2min) << "across midnight and the new year too";

    timer->ResetTime();
    Step();
    EXPECT_EQ(timer->timeCountDown, 5min);

    Calendar::Set(Calendar::Now() + 6min);
    Step();
    // 5 - 6 = -1: the countdown runs below zero instead of stopping there.
    EXPECT_EQ(timer->timeCountDown, -1min);
}

}  // namespace
}  // namespace ember
