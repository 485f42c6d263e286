/*
 * Runs an Animator through state machines written in YAML and checks which clip is current and
 * what it has done to the nodes. The fixture's popup goes from open to idle by itself, while
 * triggers, flags and clip events bring about the other changes. The tests move time with Step and
 * RunFor, so expected values follow from the key times.
 */
#include "engine/animation/animator.h"

#include "animation_test.h"

namespace ember {
namespace {

using testing::HasSubstr;

/// Gives its order before the animator, which comes after it on the node, is enabled.
class EarlyCloser final : public Component {
    void OnEnable() override { node->Get<Animator>()->Trigger("close"); }
};

class AnimatorTest : public AnimationTest {
protected:
    Ref<Node> popup = Build(R"(
popup:
  children: {panel: {}}
  Animator:
    states:
      open: {use: PopIn, speed: 0.99, next: idle}
      idle: {loop: true, panel/x: {0: 0, 1: 60}, on: {poke: open}}
      close: {panel/y: {0: 0, 0.5: -9}, events: {0.5: Node.SetActive(false)}})");
    Ref<Animator> animator = popup->Get<Animator>();
    Ref<Node> panel = Named("panel");
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndGoesOnWithoutLosingTime) {
    EXPECT_THAT(panel->LocalScale(), IsAt(0.5f, 0.5f));
    RunFor(1);
    EXPECT_EQ(animator->CurrentClip(), "idle");
    EXPECT_THAT(panel->LocalScale(), IsAt(1, 1));
    // Open lasts 0.5 / 0.99 s, about 0.505 s, and idle gets the rest of the second: 60 * 0.495 is
    // about 29.7.
    EXPECT_THAT(panel->Position(), IsAt(60 * (1 - 0.5f / 0.99f), 0));
}

TEST_F(AnimatorTest, ATriggerCountsOnlyInTheStatesThatListenForIt) {
    Step(10);
    animator->Trigger("poke");
    // Open does not listen for "poke", so the order is dropped; a restart would have set the time
    // back to 0.
    EXPECT_GT(animator->Elapsed(), 0);
    RunFor(1);
    EXPECT_EQ(animator->CurrentClip(), "idle");
    animator->Trigger("poke");
    EXPECT_EQ(animator->CurrentClip(), "open");
}

TEST_F(AnimatorTest, APopupClosesOnceAndComesBackAfresh) {
    animator->Trigger("close");
    RunFor(0.25);
    // This must not restart the close, or its event at 0.5 s would come 0.25 s late and the popup
    // would still be active below.
    animator->Trigger("close");
    RunFor(0.25);
    EXPECT_FALSE(popup->IsActive());
    // An order given while the popup is inactive is forgotten, so the popup comes back in its
    // first state.
    animator->Trigger("close");
    popup->SetActive(true);
    EXPECT_EQ(animator->CurrentClip(), "open");
    EXPECT_THAT(panel->Position(), IsAt(0, 0));
}

TEST_F(AnimatorTest, KeepsAnOrderThatComesJustBeforeItIsEnabled) {
    Registry::Get().Add<EarlyCloser>();
    const Ref<Node> node =
        Build("early: {EarlyCloser: {}, Animator: {states: {open: {}, close: {length: 1}}}}");
    EXPECT_EQ(node->Get<Animator>()->CurrentClip(), "close");
}

TEST_F(AnimatorTest, FreezesWhileDisabledAndFollowsItsFlags) {
    const Ref<Node> node = Build(R"(
ice:
  Puppet: {}
  Animator:
    states:
      solid: {events: {1: Animator.RaiseFlag(melts)}, when: {melts: gone}}
      gone: {scale: {0: 1, 1: 0}, events: {0.5: Bow}, when: {not melts: solid}})");
    const Ref<Animator> ice = node->Get<Animator>();
    // The animator is disabled from inside its own event. It holds at 0.5 s, and enabling it goes
    // on from there without a second bow.
    node->Get<Puppet>()->onBow = [&] { ice->SetEnabled(false); };
    RunFor(5);
    EXPECT_THAT(node->LocalScale(), IsAt(0.5f, 0.5f));
    ice->SetEnabled(true);
    RunFor(0.25);
    EXPECT_THAT(node->LocalScale(), IsAt(0.25f, 0.25f));
    ice->SetFlag("melts", false);
    Step();
    EXPECT_EQ(ice->CurrentClip(), "solid");
    EXPECT_THAT(Said("ice"), testing::ElementsAre("bow"));
}

TEST_F(AnimatorTest, UnknownNamesAreFaults) {
    EXPECT_THROW(animator->Play("shut"), Fault);
    EXPECT_THROW(animator->Trigger("shut"), Fault);
    EXPECT_THROW(animator->SetFlag("shut", true), Fault);
    EXPECT_THAT(LoadError("a: {Animator: {}}"), HasSubstr("no states"));
    EXPECT_THAT(LoadError("a: {Animator: {states: {s: {on: {t: u}}}}}"), HasSubstr("there is no state 'u'"));
    EXPECT_THAT(LoadError("a: {Animator: {states: {s: {next: s}}}}"), HasSubstr("'next' needs a clip"));
}

}  // namespace
}  // namespace ember
