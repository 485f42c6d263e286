/*
 * Checks how lives are spent and grow back, relaunching at a chosen time for each step so that the
 * count must survive between launches.
 */
#include "platform/lives_counter.h"

#include "support/platform_test.h"

namespace ember {
namespace {

using namespace std::chrono_literals;

class LivesCounterTest : public PlatformTest {
protected:
    Ref<LivesCounter> LaunchAt(std::chrono::seconds sinceStart) {
        Relaunch();
        Calendar::Set(*ParseDateTime("2026-12-31T23:55:00") + sinceStart);
        return Build("Panel: {LivesCounter: {maxLives: 3, secondsPerLife: 600}}")->Get<LivesCounter>();
    }
};

TEST_F(LivesCounterTest, SpendsAllOrNothingAndGrowsBackWhileTheGameIsClosed) {
    EXPECT_FALSE(LaunchAt(0min)->Spend(4));
    EXPECT_FALSE(LaunchAt(0min)->Spend(-1));
    // Leaves 1 of 3 and starts the wait. Spending another at 5 minutes does not restart it: at 599
    // s there is still none, at 600 s there is one, and at 14 minutes 240 of the next 600 s are
    // gone, leaving 360.
    EXPECT_TRUE(LaunchAt(0min)->Spend(2));
    EXPECT_TRUE(LaunchAt(5min)->Spend(1));
    EXPECT_FALSE(LaunchAt(599s)->Spend(1));
    EXPECT_EQ(LaunchAt(14min)->Lives(), 1);
    EXPECT_EQ(LaunchAt(14min)->SecondsToNextLife(), 360);
    EXPECT_EQ(LaunchAt(100h)->Lives(), 3);
    EXPECT_EQ(LaunchAt(100h)->SecondsToNextLife(), 0);

    LaunchAt(100h + 7min)->Spend(1);
    EXPECT_EQ(LaunchAt(100h + 7min)->SecondsToNextLife(), 600) << "time spent full does not count";
}

TEST_F(LivesCounterTest, AClockPutBackOnlyRestartsTheWait) {
    LaunchAt(0min)->Spend(2);
    EXPECT_EQ(LaunchAt(-24h)->Lives(), 1);
    EXPECT_EQ(LaunchAt(-24h + 10min)->Lives(), 2);
}

TEST_F(LivesCounterTest, RefusesAWaitOfNoTime) {
    EXPECT_THAT(LoadError("Panel: {LivesCounter: {secondsPerLife: 0}}"),
                testing::HasSubstr("secondsPerLife"));
}

}  // namespace
}  // namespace ember
