/*
 * Exercises the animation controller on a figure built for each test, apart from the two heroes of
 * the yard. A request names a bare animation; the controller composes the full name from the
 * chosen weapon and the magnet, and the tests compare the name it remembers with the one the
 * skeleton plays. Weapon and magnet are global settings, so a test sets them before the request
 * that is to use them.
 */
#include "frame/events.h"
#include "frame/profile/game_config.h"
#include "levels/heroes/hero_test.h"
#include "levels/hud/game_play_canvas_controller.h"

namespace ember {
namespace {

using testing::ElementsAre;

struct AnimationDriverTest : HeroTest {
    /// A driver of its own, on the heroes' rig or on another.
    Ref<PlayerAnimationController> MakeFigure(std::string_view rig = "hero") {
        const Ref<Node> figure = Build(fmt::format(
            "figure: {{Skeleton: {{rig: {}, skins: [Char/B0, Sword/S0]}}, "
            "PlayerAnimationController: {{playerSkeleton: ., transformPlayer: ., transformSpawSmoke: .}}}}",
            rig));
        // Gives the controller its first frame, in which it measures animation durations. A weapon
        // chosen after MakeFigure comes too late for those, though not for later requests.
        driver.Step();
        return figure->Get<PlayerAnimationController>();
    }
    // Hides the Playing of HeroTest, so inside these tests the name takes a controller and not a
    // node.
    static std::string Playing(const PlayerAnimationController& animation) {
        return animation.node->Get<Skeleton>()->Playing();
    }
    static int SmokePuffs() {
        const std::vector<Ref<Node>> pooled = Named("pool")->Children();
        // A puff that has gone back stays in the pool but is inactive, so only active copies
        // count.
        return static_cast<int>(std::ranges::count_if(
            pooled, [](const Ref<Node>& copy) { return copy->name == "SmokeRuns" && copy->IsActive(); }));
    }
};

struct Composed {
    int weapon;
    bool magnet;
    const char* name;
};

TEST_F(AnimationDriverTest, PutsTheWeaponsFolderInFrontAndTheMagnetBehindAtEachRequest) {
    const Ref<PlayerAnimationController> animation = MakeFigure();
    // Weapons 0 and 3 both use the Basic folder, while 10 and 11 have their own, S10 and S11.
    for (const Composed each : {Composed{0, false, "Basic/idle"},
                                {3, true, "Basic/idle_magnet"},
                                {10, true, "S10/idle_magnet"},
                                {11, false, "S11/idle"}}) {
        GameConfig::SelectedWeapon = each.weapon;
        GamePlayCanvasController::useMagnet = each.magnet ? 30 : 0;
        animation->SetAnimation("idle", true, 1, true);
        EXPECT_EQ(animation->CurrentAnimation(), each.name);
        EXPECT_EQ(Playing(*animation), each.name);
    }
    GameConfig::SelectedWeapon = 0;
    GamePlayCanvasController::useMagnet = 30;
    // Here the remembered name lacks the magnet's ending although the skeleton plays with it,
    // unlike after SetAnimation above.
    animation->SetAnimationWithLoop("jump_up", false, 1);
    EXPECT_EQ(Playing(*animation), "Basic/jump_up_magnet");
    EXPECT_EQ(animation->CurrentAnimation(), "Basic/jump_up");
    animation->SetAnimationWithLoop("push", false, 1);
    EXPECT_EQ(Playing(*animation), "Basic/push");
}

TEST_F(AnimationDriverTest, FallsBackOnTheBareNameButRemembersTheFullOne) {
    const Ref<PlayerAnimationController> animation = MakeFigure("runner");
    GameConfig::SelectedWeapon = 10;
    GamePlayCanvasController::useMagnet = 5;
    animation->SetAnimation("idle", true, 1, true);
    // What plays and what is remembered differ on this rig, so CurrentAnimation can't be taken as
    // proof of what is on screen.
    EXPECT_EQ(Playing(*animation), "idle");
    EXPECT_EQ(animation->CurrentAnimation(), "S10/idle_magnet");
    EXPECT_FLOAT_EQ(animation->jumpDownAnimDuration, 0.4f) << "measured with the weapon of the first frame";
    EXPECT_FLOAT_EQ(animation->offAirAnimDuration, 0);
}

TEST_F(AnimationDriverTest, NeverRestartsWhatPlaysAndCallsBackAtTheEndOfEachPass) {
    const Ref<PlayerAnimationController> animation = MakeFigure();
    std::vector<std::string> calls;
    animation->SetAnimation("press", false, 1, false, [&] { calls.push_back("first"); });
    driver.Wait(0.3);
    // Asked for at 0.3 s, while the first press still runs, this request is dropped together with
    // its callback. Once the press has ended the remembered name is empty, and the same request
    // starts a new pass.
    animation->SetAnimation("press", false, 1, false, [&] { calls.push_back("second"); });
    driver.Wait(0.5);
    EXPECT_THAT(calls, ElementsAre("first")) << "the first press ends at 0.7 s";
    EXPECT_EQ(animation->CurrentAnimation(), "");
    animation->SetAnimation("press", false, 1, false, [&] { calls.push_back("again"); });
    driver.Wait(0.8);
    EXPECT_THAT(calls, ElementsAre("first", "again"));

    int passes = 0;
    // A looping animation calls back after each pass, not just once.
    animation->SetAnimation("dance_1", true, 1, false, [&] { ++passes; });
    driver.Wait(1.8);
    EXPECT_EQ(passes, 2);

    calls.clear();
    for (int round = 0; round < 2; ++round) {
        // The second round, at 0.4 s, cuts off the first press before its end at 0.7 s, so the
        // first callback never comes. The new pass ends at about 1.1 s and calls once, although a
        // loop is asked for.
        animation->SetAnimationAttackLoop("press", true, 1, false, [&] { calls.push_back("attack"); });
        driver.Wait(0.4);
    }
    driver.Wait(1);
    EXPECT_THAT(calls, ElementsAre("attack")) << "the second starts it afresh, and once";
}

TEST_F(AnimationDriverTest, PuffsDustOnlyForTheTwoRunsAndAtMostEveryThirdOfASecond) {
    const Ref<PlayerAnimationController> animation = MakeFigure();
    // Two of these names contain "run" and still raise no dust.
    for (const char* run : {"run3", "s8_run", "idle"}) animation->SetAnimation(run, true, 1, false);
    EXPECT_EQ(SmokePuffs(), 0);
    animation->SetAnimation("run", true, 1, false);
    driver.Wait(0.1);
    animation->SetAnimation("run", true, 1, false);
    EXPECT_EQ(SmokePuffs(), 1);
    driver.Wait(0.25);
    // At 0.35 s a third of a second has passed since the first puff, so a new one is allowed, and
    // the first is still out. By 0.45 s only the second remains.
    animation->SetAnimation("run2", true, 1, false);
    EXPECT_EQ(SmokePuffs(), 2);
    driver.Wait(0.1);
    EXPECT_EQ(SmokePuffs(), 1) << "each goes back after 0.4 s";
}

TEST_F(AnimationDriverTest, RelaysTheBlowAndDressesInTheRescuedCostumeUntilItIsFirstDisabled) {
    const Ref<PlayerAnimationController> animation = MakeFigure("runner");
    int blows = 0;
    animation->evetAttack.Add({animation.Get(), [&] { ++blows; }});
    animation->SetAnimation("strike", false, 1, false);
    driver.Wait(0.6);
    EXPECT_EQ(blows, 1);

    animation->isRescue = true;
    GameConfig::SelectedWeapon = 10;
    PostEvent(nullptr, EventID::UpdateShopSkin);
    EXPECT_THAT(animation->node->Get<Skeleton>()->Skins(), ElementsAre("Char/B12", "Sword/S10"));
    // Enabling it again does not bring the response to the event back: the skins stay as they were
    // although isRescue has changed.
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    animation->isRescue = false;
    PostEvent(nullptr, EventID::UpdateShopSkin);
    EXPECT_THAT(animation->node->Get<Skeleton>()->Skins(), ElementsAre("Char/B12", "Sword/S10"));
}

}  // namespace
}  // namespace ember
