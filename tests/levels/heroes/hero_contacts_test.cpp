/*
 * Puts the heroes in touch with triggers and ground of various tags and checks what each contact
 * does: death, a key, a ride, a bounce or a lost jump. Heroes are set down by position, and some
 * frames must run before a contact counts. Most tests call Release first, since until then a hero
 * neither moves nor comes to harm. Zones and lifts are removed between cases so that one does not
 * act on the next.
 */
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_test.h"

namespace ember {
namespace {

struct HeroContacts : HeroTest {
    /// A trigger with that tag, one unit wide, standing on the floor at x.
    static Ref<Node> Zone(std::string_view tag, float x) {
        return Build(fmt::format(
            "zone: {{tag: {}, at: [{}, 0.6], BoxCollider: {{size: [1, 1.2], trigger: true}}}}", tag, x));
    }
    /// Ground of its own, whose top is at y 0.5.
    static Ref<Node> Block(std::string_view tag, float x, float width = 2) {
        return Build(fmt::format(
            "block: {{tag: '{}', layer: Ground, at: [{}, 0.25], BoxCollider: {{size: [{}, 0.5]}}}}", tag, x,
            width));
    }
    // The reference points into the hero's own tree, so it is good only as long as his skeleton
    // exists.
    static const Renderer& Figure(const Ref<Node>& hero) { return *hero->GetBelow<Skeleton>(); }
    // Expects one of the two heroes; any node other than the fire hero is answered for the ice
    // hero.
    static bool IsDead(const Ref<Node>& hero) {
        return hero == Fire() ? FireController::Instance()->isDead : IceController::Instance()->isDead;
    }
};

struct Touch {
    const char* tag;
    bool killsFire;
    bool killsIce;
};

TEST_F(HeroContacts, EachHeroDiesInTheOthersLiquidAndInOozeAndWadesInHisOwn) {
    Release();
    // `watter` kills only the fire hero, `Fire` only the ice hero, and `black` both.
    for (const Touch touch :
         {Touch{"watter", true, false}, Touch{"Fire", false, true}, Touch{"black", true, true}}) {
        SCOPED_TRACE(touch.tag);
        const Ref<Node> zone = Zone(touch.tag, 6);
        for (const Ref<Node>& hero : {Fire(), Ice()}) {
            const bool dies = hero == Fire() ? touch.killsFire : touch.killsIce;
            hero->SetPosition({6, kStandingHeight});
            driver.Step(2);
            EXPECT_EQ(IsDead(hero), dies);
            EXPECT_EQ(Figure(hero).IsEnabled(), !dies);
            // The Door layer marks a hero who is wading unharmed; one who dies stays on Ground.
            EXPECT_EQ(Figure(hero).sortingLayer, SortingLayer::Named(dies ? "Ground" : "Door"));
            hero->SetPosition({9, kStandingHeight});
            // A dead hero gets time to come back. A living one is looked at 0.4 seconds after
            // leaving the liquid, when he must still be on Door, and again at 0.6, when he must be
            // on Ground.
            driver.Wait(dies ? 2.5 : 0.4);
            EXPECT_FALSE(IsDead(hero)) << "he comes back";
            EXPECT_EQ(Figure(hero).sortingLayer, SortingLayer::Named(dies ? "Ground" : "Door"));
            driver.Wait(0.2);
            EXPECT_EQ(Figure(hero).sortingLayer, SortingLayer::Named("Ground"))
                << "in front again soon after";
        }
        // The next liquid is built at the same x, so this one has to go first or both would act
        // together.
        zone->Destroy();
    }
}

TEST_F(HeroContacts, BeforeTheReleaseNothingHarmsOrMovesHimButAnUpdraftHoldsHim) {
    // Both zones lie at x 2, where he is waiting, so he touches them without having to move.
    Zone("black", 2);
    Zone("KeyFire", 2);
    player.Hold(Key::Right);
    driver.Wait(0.5);
    EXPECT_FALSE(IsDead(Fire()));
    EXPECT_FALSE(FireController::Instance()->hasKey);
    EXPECT_THAT(Fire()->Position(), IsAt(2, kStandingHeight, 0.01f));

    Zone("Jet", 9);
    Fire()->SetPosition({9, 0.5f});
    // He enters the updraft at 8 sideways, and two frames later exactly 5 is left, though he has
    // not been released.
    Fire()->Get<Body>()->velocity = {8, 0};
    driver.Step(2);
    EXPECT_FLOAT_EQ(Speed(Fire()).x, 5);
}

TEST_F(HeroContacts, EachTakesOnlyHisOwnKeyAndKeepsItThroughDeath) {
    Release();
    // The wrong key comes first. `hasKey` stays true once set, so in the other order the check on
    // `KeyIce` could not tell whether he had taken it.
    for (const auto& [tag, fireTakes] : {std::pair{"KeyIce", false}, {"KeyFire", true}}) {
        const Ref<Node> key = Zone(tag, 2);
        driver.Step(2);
        EXPECT_EQ(FireController::Instance()->hasKey, fireTakes) << tag;
        key->Destroy();
    }
    FireController::Instance()->DeadFire();
    driver.Wait(2.5);
    EXPECT_TRUE(FireController::Instance()->hasKey);
}

TEST_F(HeroContacts, TheSteeredHeroIsDrawnInFrontUnlessHeWadesInHisLiquid) {
    Release();
    const auto order = [](const Ref<Node>& hero) { return Figure(hero).order; };
    EXPECT_EQ(order(Fire()), 1004);
    EXPECT_EQ(order(Ice()), 1003);
    Zone("Fire", 2);
    driver.Step(2);
    GameManager::Instance()->fire = false;
    // After the steered hero changes, the swap is called on each of them before the orders are
    // read. The fire hero does not get the 1003 of the hero behind, because he is standing in his
    // own liquid.
    FireController::Instance()->SwapChangeOrder();
    IceController::Instance()->SwapChangeOrder();
    EXPECT_EQ(order(Ice()), 1004);
    EXPECT_EQ(order(Fire()), -5);
    EXPECT_EQ(Figure(Fire()).sortingLayer, SortingLayer::Named("Door"));
}

TEST_F(HeroContacts, ARiderIsCarriedAndLetGoWhateverBecomesOfHisCarrier) {
    // Three ways for a carrier to go: its node inactive, its node destroyed, or only its collider
    // off with the node still there.
    const std::vector<std::pair<const char*, std::function<void(Node&)>>> ends{
        {"switched off", [](Node& carrier) { carrier.SetActive(false); }},
        {"broken", [](Node& carrier) { carrier.Destroy(); }},
        {"melted", [](Node& carrier) { carrier.Get<Collider>()->SetEnabled(false); }},
    };
    Release();
    for (const auto& [end, befall] : ends) {
        SCOPED_TRACE(end);
        const Ref<Node> lift = Build(
            "lift: {layer: Ground, at: [12, 1], Body: {type: Kinematic}, BoxCollider: {size: [2, 0.4]}}");
        const Ref<Node> fire = Fire();
        // The lift's top is at 1 + 0.2 = 1.2, so his feet start right on it.
        fire->SetPosition({12, 1.2f + kStandingHeight});
        driver.Wait(0.3);
        // Thirty frames carry the lift 1.5 to the right and 0.6 up. The offset below stays the
        // same only if he has gone along in both directions.
        for (int frame = 0; frame < 30; ++frame) {
            lift->Move({0.05f, 0.02f});
            driver.Step();
        }
        EXPECT_THAT(fire->Position() - lift->Position(), IsAt(0, 0.2f + kStandingHeight, 0.02f));
        befall(*lift);
        driver.Step(2);
        EXPECT_FALSE(fire->IsRiding());
        // What befell the carrier must not reach its rider: he has to stay active and visible even
        // when its node was switched off or destroyed.
        EXPECT_TRUE(fire->IsActiveInScene());
        EXPECT_TRUE(Figure(fire).IsEnabled());
        driver.Wait(1);
        EXPECT_NEAR(fire->Position().y, kStandingHeight, 0.01f) << "he falls to the floor";
        // A Ref to a destroyed node tests false, so the broken lift is skipped. The other two
        // still exist and would be in the way of the next one.
        if (lift) lift->Destroy();
    }
}

TEST_F(HeroContacts, HeRidesWhatHeStandsOnUnlessItIsSnowAFinishAHandOrHisOwnLiquid) {
    Release();
    const Ref<Node> fire = Fire();
    for (const auto& [tag, rides] : std::vector<std::pair<std::string, bool>>{{"", true},
                                                                              {"Gif", true},
                                                                              {"snow", false},
                                                                              {"Finish", false},
                                                                              {"Hand", false},
                                                                              {"Fire", false}}) {
        SCOPED_TRACE(tag);
        const Ref<Node> lift =
            Build(fmt::format("lift: {{tag: '{}', layer: Ground, at: [12, 1], Body: {{type: Kinematic}}, "
                              "BoxCollider: {{size: [2, "
                              "0.4]}}}}",
                              tag));
        fire->SetPosition({12, 1.2f + kStandingHeight});
        driver.Wait(0.3);
        // All these lifts are solid Ground of the same size, so the tag alone decides whether he
        // rides.
        EXPECT_EQ(fire->IsRiding(), rides);
        lift->Destroy();
        // Gives him time to fall to the floor before the next lift is built in the same place.
        driver.Wait(1);
    }
}

TEST_F(HeroContacts, ASpringThrowsHimOncePerTouch) {
    Release();
    Block("spring", 12);
    const Ref<Node> fire = Fire();
    // The second round shows that coming down on the spring again allows a new throw.
    for (int bounce = 0; bounce < 2; ++bounce) {
        fire->SetPosition({12, 0.5f + kStandingHeight});
        driver.Wait(0.2);
        FireController::Instance()->JumpWithSpring(30);
        // The second call belongs to the same touch and must add nothing to the 4.8 he rises.
        FireController::Instance()->JumpWithSpring(30);
        float top = 0;
        // The frame runs in the loop's increment, so each height is read before the next step.
        // After 90 frames he has landed, and his place then is the base from which the rise is
        // measured.
        for (int frame = 0; frame < 90; ++frame, driver.Step()) top = std::max(top, fire->Position().y);
        EXPECT_NEAR(top - fire->Position().y, 4.8f, 0.2f) << bounce;
    }
}

TEST_F(HeroContacts, SnowTakesHisJumpAwayUntilHeStepsOffIt) {
    Release();
    // Its top is at y 0, level with the floor, and it reaches from x 2 to 4, so he can walk off it
    // without a step.
    Build("snow: {tag: snow, layer: Ground, at: [3, -0.25], BoxCollider: {size: [2, 0.5]}}");
    const Ref<Node> fire = Fire();
    fire->SetPosition({2.5f, kStandingHeight});
    driver.Wait(0.2);
    player.Press(Key::Jump);
    driver.Wait(0.3);
    EXPECT_NEAR(fire->Position().y, kStandingHeight, 0.01f);

    // Jump goes down while he is still on the snow and stays down, so no new press is needed when
    // he leaves it past x 4.
    Input::KeyDown(Key::Jump);
    player.Hold(Key::Right);
    ASSERT_TRUE(driver.WaitUntil([&] { return Speed(fire).y > 5; }, 1));
    EXPECT_NEAR(fire->Position().x, 4.35f, 0.1f) << "he jumps as soon as he is off the snow";
    Input::KeyUp(Key::Jump);
}

TEST_F(HeroContacts, OffTheGroundLayerOnlyTheFireHerosFootingLetsHimJump) {
    Release();
    // No layer is given, so this is solid footing outside Ground. It is 4 wide, from x 10 to 14,
    // with its top at 0.5.
    Build("crate: {at: [12, 0.25], BoxCollider: {size: [4, 0.5]}}");
    for (const bool fire : {true, false}) {
        const Ref<Node> hero = fire ? Fire() : Ice();
        // The steered hero is switched so that the jump key goes to the one on the crate.
        GameManager::Instance()->fire = fire;
        hero->SetPosition({12, 0.5f + kStandingHeight});
        driver.Wait(0.3);
        player.Press(Key::Jump);
        driver.Wait(0.2);
        EXPECT_EQ(hero->Position().y > 1.5f, fire) << (fire ? "fire" : "ice");
        driver.Wait(1);
    }
}

}  // namespace
}  // namespace ember
