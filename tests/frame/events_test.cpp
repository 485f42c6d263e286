/*
 * Drives the event dispatcher through a small component that writes one character into a string
 * for each call it hears, so comparing that string checks both the number and the order of calls.
 * The fixture makes the component before each test body runs. Posts that find no listener, and
 * listeners that throw, are checked through the captured log.
 */
#include "frame/events.h"

#include "support/game_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

constexpr auto kNoListener = "PostEvent, event : Victory, no listener for this event";

struct Ear : Component {
    // Ties the subscription to the enabled state, unlike the plain RegisterListener calls in the
    // tests below.
    void OnEnable() override { ListenWhileEnabled(this, EventID::SetSound, &Ear::HearSound); }
    void HearSound(bool on) { heard += on ? "+" : "-"; }
    void A() { heard += "a"; }
    void B() { heard += "b"; }

    std::string heard;
};

struct EventsTest : GameTest {
    void Post() { GameTool::EventDispatcher::PostEvent(EventID::Victory); }

    Ref<Ear> ear = World::Create("ear")->Add<Ear>();
};

TEST_F(EventsTest, AnEnabledComponentHoldsExactlyOneSubscription) {
    PostEvent(nullptr, EventID::SetSound, true);
    ear->SetEnabled(false);
    PostEvent(nullptr, EventID::SetSound, true);
    // The component is disabled when the loop starts, so it subscribes, unsubscribes and
    // subscribes again. A leftover subscription would make the last post add "--" instead of "-".
    for (const bool enabled : {true, false, true}) ear->SetEnabled(enabled);
    PostEvent(nullptr, EventID::SetSound, false);
    EXPECT_EQ(ear->heard, "+-");
}

TEST_F(EventsTest, ListenersRunInOrderOnceForEachRegistration) {
    for (const auto method : {&Ear::B, &Ear::A, &Ear::B, &Ear::A})
        RegisterListener(ear.Get(), EventID::Victory, method);
    // Listeners added with RegisterListener keep running while their owner is disabled, so the
    // next post still gives "baba".
    ear->SetEnabled(false);
    Post();
    // Only the earliest registration of A goes: b, a, b, a becomes b, b, a.
    RemoveListener(ear.Get(), EventID::Victory, &Ear::A);
    Post();
    EXPECT_EQ(ear->heard,
              "baba"
              "bba");

    GameTool::EventDispatcher::ClearAllListener();
    Post();
    RemoveListener(ear.Get(), EventID::Victory, &Ear::A);
    EXPECT_THAT(log.lines, ElementsAre(kNoListener, "RemoveListener, event : Victory, no listener found"));
}

TEST_F(EventsTest, AListenerAddedDuringAPostWaitsForTheNext) {
    RegisterListener(ear.Get(), EventID::Victory, [&](Component* sender, bool) {
        if (sender) RegisterListener(ear.Get(), EventID::Victory, &Ear::A);
    });
    PostEvent(ear.Get(), EventID::Victory);
    EXPECT_EQ(ear->heard, "");
    Post();
    EXPECT_EQ(ear->heard, "a");
}

TEST_F(EventsTest, AThrowingListenerIsRemovedAndTheOthersRun) {
    RegisterListener(ear.Get(), EventID::Victory, [] { throw Fault("oops"); });
    RegisterListener(ear.Get(), EventID::Victory, &Ear::A);
    Post();
    Post();
    EXPECT_EQ(ear->heard, "aa");
    EXPECT_THAT(log.lines, testing::Contains("Error when PostEvent : Victory, message : oops").Times(1));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(EventsTest, AListenerWhoseOwnerIsGoneIsDropped) {
    RegisterListener(ear.Get(), EventID::Victory, [&] { ear->node->Destroy(); });
    RegisterListener(ear.Get(), EventID::Victory, &Ear::A);
    Post();
    // The second listener is skipped within the same post, although the component can still be
    // read until the next step.
    EXPECT_EQ(ear->heard, "");
    driver.Step();
    Post();
    EXPECT_THAT(log.lines, ElementsAre(kNoListener));
}

}  // namespace
}  // namespace ember
