/*
 * Pins down when routines and delayed calls run, and what ends them. Routines write numbered
 * entries into the diary that the probe's hooks also use, so one string shows the order of both.
 * Reading the diary empties it, which makes each expectation cover just the time since the last
 * reading. Reactions hung on an entry run inside the routine's own step, and so test stopping,
 * destroying and throwing from within.
 */
#include "engine/scene/probe.h"

namespace ember {
namespace {

// Never ends by itself: it notes name0 as soon as it is started, then one entry per interval. The
// name is taken by value so that it lives in the coroutine's frame after the caller's string is
// gone.
Routine Count(std::string name, Timing timing, float interval) {
    for (int i = 0;; ++i) {
        Probe::Note(name + std::to_string(i));
        co_await Wait(timing, interval);
    }
}

Routine EachFrame(std::string name) { return Count(std::move(name), Timing::Real, 0); }

class Routines : public ProbeTest {
protected:
    void SetUp() override {
        probe = Build("a: {Probe: {}}")->Get<Probe>();
        // Gets the create, enable and start hooks over with, so that the next line can drop their
        // entries.
        Step();
        Diary();
    }

    Ref<Probe> probe;
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndGameTimeObeysTheScale) {
    probe->Start(Count("game", Timing::Game, 0.5f));
    probe->Start(Count("real", Timing::Real, 0.5f));
    EXPECT_EQ(Diary(), "game0 real0");
    // At 60 frames a second, 0.5 seconds end with the 30th frame and not before.
    Step(29);
    EXPECT_EQ(Diary(), "");
    Step();
    EXPECT_EQ(Diary(), "game1 real1");
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(Diary(), "real2 real3");
}

TEST_F(Routines, DeactivationEndsRoutinesButOnlyDestructionEndsDelayedCalls) {
    probe->Start(EachFrame("r"));
    probe->Delay(0.1f, [] { Probe::Note("soon"); });
    probe->Delay(1, [] { Probe::Note("late"); });
    probe->SetEnabled(false);
    // A disabled component still gets r1; it is the node's deactivation below that ends the
    // routine for good.
    Step();
    probe->node->SetActive(false);
    probe->Start(EachFrame("never"));
    RunFor(0.5);
    probe->node->SetActive(true);
    Step();
    probe->node->Destroy();
    RunFor(1);
    EXPECT_EQ(Diary(), "r0 a.disable r1 soon a.destroy");
}

TEST_F(Routines, TasksStopByNameOrId) {
    probe->Start("blink", EachFrame("a"));
    probe->Start("blink", EachFrame("b"));
    probe->Delay("blink", 0, [] { Probe::Note("call"); });
    const TaskId c = probe->Start(EachFrame("c"));
    probe->Start(EachFrame("d"));
    Diary();
    EXPECT_TRUE(probe->IsPending("blink"));
    probe->Stop("blink");
    probe->Stop(c);
    EXPECT_FALSE(probe->IsPending("blink"));
    Step();
    EXPECT_EQ(Diary(), "d1");
}

TEST_F(Routines, AStepMayStopItselfOthersAndItsOwner) {
    // b1 is missing below because a1 stops b before its turn in the same step, while c0 is noted
    // at once. "a.disable" comes from the node a, not from the routine a.
    On("a1", [&] {
        probe->StopRoutines();
        probe->Start(EachFrame("c"));
    });
    On("c2", [&] { probe->node->Destroy(); });
    probe->Start(EachFrame("a"));
    probe->Start(EachFrame("b"));
    Step(5);
    EXPECT_EQ(Diary(), "a0 b0 a1 c0 c1 c2 a.disable a.destroy");
}

// The frame keeps the pointer and not the flag, so the flag must outlive the routine.
Routine AwaitFlag(const bool* flag) {
    co_await Until([flag] { return *flag; });
    Probe::Note("inner");
}

Routine AwaitTwice(const bool* flag) {
    co_await AwaitFlag(flag);
    co_await AwaitFlag(flag);
    Probe::Note("outer");
}

TEST_F(Routines, ARoutineAwaitsAnotherAndEndsWithIt) {
    bool flag = false;
    probe->Start(AwaitTwice(&flag));
    Step();
    EXPECT_EQ(Diary(), "");
    flag = true;
    // With the flag already set, the second wait passes without costing a frame, so both calls
    // finish in this step.
    Step();
    EXPECT_EQ(Diary(), "inner inner outer");

    // The node goes inactive while the inner routine is running, and neither it nor the outer one
    // gets any further.
    On("inner", [&] { probe->node->SetActive(false); });
    probe->Start(AwaitTwice(&flag));
    EXPECT_EQ(Diary(), "inner a.disable");
}

TEST_F(Routines, AFaultEndsOnlyItsOwnRoutine) {
    // Note writes the entry before it runs the reaction, hence a1 is in the diary although it
    // throws.
    On("a1", [] { throw Fault("oops"); });
    probe->Start(EachFrame("a"));
    probe->Start(EachFrame("b"));
    Step(2);
    EXPECT_EQ(Diary(), "a0 b0 a1 b1 b2");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("a (Probe): oops"));
}

}  // namespace
}  // namespace ember
