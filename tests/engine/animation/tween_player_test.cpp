/*
 * Checks how a TweenPlayer set up in YAML starts, restarts and stops, above all which value it
 * takes as its base when it runs more than once.
 */
#include "engine/animation/tween_player.h"

#include "animation_test.h"

namespace ember {
namespace {

using TweenPlayerTest = AnimationTest;

TEST_F(TweenPlayerTest, BobsAboutWhereItWasPlacedAndNeverDrifts) {
    const Ref<Node> key =
        Build("key: {active: false, TweenPlayer: {animate: y+, to: 2, ease: Linear, loop: Yoyo}}");
    // The node is moved before it is first shown, so the base must be 5 and not the loaded 0.
    key->SetLocalPosition({0, 5});
    for (int showing = 0; showing < 2; ++showing) {
        key->SetActive(true);
        EXPECT_THAT(key->Position(), IsAt(0, 5));
        RunFor(3.25);
        key->SetActive(false);
        RunFor(0.5);
        // After 3.25 s the fourth round is a quarter of its way back: 5 + 2 * 0.75 is 6.5. The
        // next showing must start from 5, not from here.
        EXPECT_THAT(key->Position(), IsAt(0, 6.5f));
    }
}

TEST_F(TweenPlayerTest, PopsToTheAuthoredValueOnEachRestart) {
    const Ref<Node> badge = Build(R"(
badge:
  scale: 3
  Puppet: {weight: 1}
  TweenPlayer: {animate: scale, from: 0, seconds: 0.5, delay: 0.25, autoPlay: false, onComplete: Puppet.Bow}
  TweenPlayer weight: {animate: Puppet.weight, from: 0, seconds: 0.5, autoPlay: false})");
    RunFor(1);
    TweenPlayer::RestartAll(badge);
    // The start value shows at once, even though the delay has yet to pass.
    EXPECT_THAT(badge->LocalScale(), IsAt(0, 0));
    EXPECT_EQ(badge->Get<Puppet>()->weight, 0);
    RunFor(0.5);
    // This interrupts the growth halfway. The goal must remain the authored 3, and the unfinished
    // run gives no bow.
    TweenPlayer::RestartAll(badge);
    RunFor(1);
    EXPECT_THAT(badge->LocalScale(), IsAt(3, 3));
    EXPECT_THAT(Said("badge"), testing::ElementsAre("bow"));
}

TEST_F(TweenPlayerTest, StopsWithItsNodesTweensAndStaysPausedWhenShown) {
    const Ref<Node> head =
        Build("head: {TweenPlayer: {animate: rotation+, to: 90, ease: Linear, loop: Incremental}}");
    RunFor(1.5);
    Tween::StopAll(head);
    RunFor(1);
    EXPECT_NEAR(head->LocalRotation(), 135, 1e-2);

    head->SetActive(false);
    // Showing the node would otherwise start the tween again.
    head->Get<TweenPlayer>()->Pause();
    head->SetActive(true);
    RunFor(0.5);
    EXPECT_NEAR(head->LocalRotation(), 135, 1e-2);
}

}  // namespace
}  // namespace ember
