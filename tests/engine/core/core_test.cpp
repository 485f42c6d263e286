/*
 * Exercises signals, relaunching, the two random streams, the clock and the calendar through the
 * shared engine fixture. Each test changes one of them and reads it back after a raise, a relaunch
 * or a run of time. RunFor counts real time, which the time scale stretches for physics but not
 * for the calendar.
 */
#include "support/engine_test.h"

namespace ember {
namespace {

using Core = EngineTest;

TEST_F(Core, ListenersMayComeAndGoWhileASignalIsRaised) {
    Signal<> signal;
    Object first, second, newcomer;
    auto mortal = std::make_unique<Object>();
    std::string heard;
    signal.Add({&first, [&] {
                    heard += "first ";
                    // Runs in the middle of the raise: second and the destroyed mortal still await
                    // their turn and must be skipped, while newcomer waits for the next raise.
                    signal.Remove(&first);
                    signal.Remove(&second);
                    signal.Add({&newcomer, [&] { heard += "newcomer"; }});
                    mortal.reset();
                }});
    signal.Add({&second, [&] { heard += "second "; }});
    signal.Add({mortal.get(), [&] { heard += "mortal "; }});
    signal.Raise();
    EXPECT_EQ(heard, "first ");
    signal.Raise();
    EXPECT_EQ(heard, "first newcomer");
}

TEST_F(Core, ARelaunchStartsAfreshAndItsSeedDecidesItsLuck) {
    static ClassWide<int> launches{10};
    const auto play = [&](std::uint64_t seed, int decorations) {
        Relaunch(seed);
        // Relaunch puts the class-wide value back to 10, so each play counts to 11.
        EXPECT_EQ(++*launches, 11);
        for (int i = 0; i < decorations; ++i) DecorRandom().Value();
        std::vector<int> rolls(200);
        // The upper bound is exclusive: faces run from 1 to 6.
        for (int& roll : rolls) roll = Random().Int(1, 7);
        return rolls;
    };
    const std::vector<int> rolls = play(5, 0);
    EXPECT_EQ(play(5, 3), rolls);
    EXPECT_NE(play(6, 0), rolls);
    EXPECT_EQ(std::ranges::min(rolls), 1);
    EXPECT_EQ(std::ranges::max(rolls), 6);
}

TEST_F(Core, PhysicsStepsFollowTheScaleAndTheStepLength) {
    const auto stepsInASecond = [&](float scale, float step) {
        Time::SetScale(scale);
        Time::SetPhysicsStep(step);
        const std::int64_t before = Time::PhysicsStepCount();
        RunFor(1);
        return Time::PhysicsStepCount() - before;
    };
    EXPECT_NEAR(stepsInASecond(1, 0.02f), 50, 1);
    // 0.05 / 0.001 is 50 steps again, as 1 / 0.02 was.
    EXPECT_NEAR(stepsInASecond(0.05f, 0.001f), 50, 1);
    EXPECT_EQ(stepsInASecond(0, 0.02f), 0);
}

TEST_F(Core, ASetCalendarRunsOnWithRealTime) {
    Calendar::Set(ParseDateTime("2028-12-31T23:59:58").value());
    EXPECT_EQ(DayOfYear(Calendar::Now()), 366);
    Time::SetScale(0);
    // Two seconds reach midnight and 1.5 remain, shown as 00:00:01; scale 0 does not hold the
    // calendar.
    RunFor(3.5);
    EXPECT_EQ(FormatDateTime(Calendar::Now()), "2029-01-01T00:00:01");
    for (const char* text :
         {"", "2026-02-30T10:00:00", "2026-03-01T24:00:00", "2026-13-01T10:00:00", "01/03/2026 10:00:00"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace ember
