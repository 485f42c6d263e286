/*
 * Plays out short scenes with heroes, boxes, platforms and hinges and checks where things end up.
 * A test builds its scene, hangs a push or a move on the driver's eachStep or eachFrame, advances
 * the engine with Step or RunFor, then reads positions, speeds and the contacts noted by the
 * Feeler. The hooks capture locals by reference, so those locals must live as long as the engine
 * is stepped. Reading News empties it, so an expected string covers just the time since the last
 * reading. Many expected places include a gap of 0.015 at which colliders come to rest.
 */
#include "engine/physics/physics_test.h"

namespace ember {
namespace {

using testing::HasSubstr;
using Motion = PhysicsTest;

TEST_F(Motion, AHeroRunsOverSeamsWithoutSlowingOrHopping) {
    // Blocks laid end to end from -1 to 30, with their tops at 0, put a seam at each whole number
    // between.
    for (int x = -1; x < 30; ++x) AddBlock({{x + 0.0f, -1}, {x + 1.0f, 0}});
    const Ref<Body> hero = AddHero({});
    for (int run = 0; run < 20; ++run) {
        // Even runs go right and odd ones left, each faster than the last: run 3 has -(2 + 0.17 *
        // 3) = -2.51. The shifted start and the drop of up to 0.9 make him meet the seams
        // differently each time.
        const float speed = (run % 2 ? -1 : 1) * (2 + 0.17f * run);
        hero->node->SetPosition({15 + 0.037f * run, 0.3f * (run % 4) + kStandingHeight});
        driver->eachStep = [&] { hero->velocity.x = speed; };
        RunFor(0.5);
        for (int frame = 0; frame < 100; ++frame) {
            Step();
            ASSERT_NEAR(hero->velocity.x, speed, 0.01f) << "run " << run;
            ASSERT_NEAR(hero->node->Position().y, kStandingHeight, 0.01f) << "run " << run;
        }
    }
}

TEST_F(Motion, AHeroJumpsAsHighAndAsLongAgainstAWallOfBlocksAsInTheOpen) {
    AddFloor();
    for (int y = 0; y < 10; ++y) AddBlock({{1, y * 0.5f}, {2, y * 0.5f + 0.5f}}, "wall");
    const Ref<Body> hero = AddHero({});
    // With 0 he jumps in the open. With 1 or 5 he is pressed to the wall, at 1 - 0.3 - 0.015 =
    // 0.685, before the second is over.
    for (const float push : {0, 1, 5}) {
        driver->eachStep = [&] { hero->velocity.x = push; };
        RunFor(1);
        hero->velocity.y = 12.5f;
        const double start = Time::Now();
        float top = 0;
        // He starts below 0.06, so height alone would end the loop at once; top < 1 keeps it going
        // until he has really risen. The limit of two seconds ends it if he never does.
        do {
            Step();
            top = std::max(top, hero->node->Position().y);
        } while ((top < 1 || hero->node->Position().y > 0.06f) && Time::Now() < start + 2);
        EXPECT_NEAR(top, 2.55f, 0.05f) << push;
        EXPECT_NEAR(Time::Now() - start, 0.85, 0.04) << push;
    }
}

TEST_F(Motion, AHeroPushesABoxAtHalfHisSpeedAndWalksThroughTheOtherHero) {
    AddFloor();
    const Ref<Body> hero = AddHero({});
    AddHero({1, 0}, "other");
    Build("box: {at: [3, 0.515], Body: {mass: 4, gravityScale: 3}, BoxCollider: {friction: 1}}");
    // SmoothDamp keeps its state here from step to step, so it must live outside the hook.
    Vec2 rate;
    driver->eachStep = [&] {
        // Easing starts from the speed the last step left him, so the box's resistance slows him.
        // His vertical speed is its own target and stays as it is.
        hero->velocity = SmoothDamp(hero->velocity, {5, hero->velocity.y}, rate, 0.05f, Time::Delta());
    };
    RunFor(3);
    EXPECT_NEAR(Named<Body>("box")->velocity.x, 2.5f, 0.5f);
    EXPECT_THAT(Named("other")->Position(), IsAt(1, kStandingHeight, 0.01f));
    // The floor is the one contact noted, although the first hero has passed straight through.
    EXPECT_EQ(News("other"), "+floor");
}

TEST_F(Motion, ARiderGoesWhereThePlatformGoesAndNeverLosesTouch) {
    for (const bool perStep : {false, true}) {
        for (const Vec2 velocity : {Vec2{3, 0}, Vec2{0, 3}, Vec2{0, -6}, Vec2{-2, 2}}) {
            SCOPED_TRACE(fmt::format("({}, {}), per step: {}", velocity.x, velocity.y, perStep));
            Restart();
            const Ref<Node> platform = AddBlock({{-1, -0.3f}, {1, 0}}, "platform");
            // A kinematic body moved in each physics step and a bare collider moved in each frame
            // must carry him equally well.
            if (perStep) platform->Add<Body>([](Body& body) { body.type = BodyType::Kinematic; });
            const Ref<Node> hero = AddHero({0.2f, 0})->node;
            hero->Get<Feeler>()->onEnter = [&](Collider& ground) { hero->Ride(*ground.node); };
            hero->Get<Feeler>()->onExit = [&](Collider&) { hero->SetParent(nullptr); };
            Step(5);
            (perStep ? driver->eachStep : driver->eachFrame) = [&] {
                // The platform turns back after two seconds, and he is mirrored at every move,
                // which must not break the contact either.
                platform->Move(velocity * (Time::Now() < 2 ? Time::Delta() : -Time::Delta()));
                hero->SetLocalScale(hero->LocalScale() * Vec2{-1, 1});
            };
            RunFor(3);
            EXPECT_EQ(News("hero"), "+platform");
            // The platform's origin is its centre, 0.15 below its top, hence the extra 0.15.
            EXPECT_THAT(hero->Position() - platform->Position(), IsAt(0.2f, 0.15f + kStandingHeight, 0.01f));
        }
    }
}

TEST_F(Motion, AGateThatClosesOnAHeroSqueezesHimOutSideways) {
    AddFloor();
    const Ref<Node> gate = AddBlock({{-0.25f, 2}, {0.25f, 5}}, "gate");
    // Standing 0.02 right of the gate's middle decides the side he leaves by. He ends at half the
    // gate, half his width and the gap: 0.25 + 0.3 + 0.015 = 0.565.
    const Ref<Node> hero = AddHero({0.02f, 0})->node;
    driver->eachFrame = [&] {
        gate->SetPosition(MoveTowards(gate->Position(), {0, 1.5f}, 2 * Time::Delta()));
    };
    RunFor(2);
    EXPECT_THAT(hero->Position(), IsAt(0.565f, kStandingHeight, 0.1f));
}

TEST_F(Motion, AOneWayPlatformLetsAHeroUpAndThenHoldsHim) {
    AddFloor();
    const Ref<OneWayPlatform> oneWay = AddBlock({{-1, 1.7f}, {1, 2}}, "shelf")->Add<OneWayPlatform>();
    const Ref<Body> hero = AddHero({});
    // Puts him back on the floor, drops the news of that move, jumps, and gives the height of his
    // feet above the floor once he has landed: 0 for the floor, 2 for the shelf.
    const auto heightAfterJump = [&](float speed) {
        hero->node->SetPosition({0, kStandingHeight});
        Step(5);
        News("hero");
        hero->velocity.y = speed;
        RunFor(1.5);
        return hero->node->Position().y - kStandingHeight;
    };
    EXPECT_NEAR(heightAfterJump(10.5f), 0, 0.01f) << "nearly through, he falls back";
    // The ~ marks a collision that was switched off, so he touched the shelf without being stopped
    // by it.
    EXPECT_EQ(News("hero"), "-floor +~shelf -~shelf +floor");
    EXPECT_NEAR(heightAfterJump(12.5f), 2, 0.01f);
    EXPECT_EQ(News("hero"), "-floor +~shelf -~shelf +shelf");

    hero->node->SetPosition({0, 30});
    RunFor(2);
    EXPECT_NEAR(hero->node->Position().y, 2 + kStandingHeight, 0.01f) << "however fast he falls";
    // Without the component the shelf is solid from below too, and the same jump ends on the
    // floor.
    oneWay->SetEnabled(false);
    EXPECT_NEAR(heightAfterJump(12.5f), 0, 0.01f);
}

TEST_F(Motion, ABodyKeepsItsMassAndItsContactsThroughChangesOfTypeAndShape) {
    const Ref<Body> floor = AddFloor()->Add<Body>([](Body& body) { body.type = BodyType::Static; });
    const Ref<Body> hero = AddHero({});
    Step(5);
    // This change must not end the contact or begin it anew: the news below has one enter, and its
    // exit comes from disabling the collider.
    floor->type = BodyType::Kinematic;
    Step(5);
    hero->type = BodyType::Static;
    hero->node->Get<Collider>()->SetEnabled(false);
    // A static body must not move with this speed, nor keep it for later: after the force below he
    // has 2, not 5.
    hero->velocity = {3, 3};
    Step(5);
    EXPECT_THAT(hero->node->Position(), IsAt(0, kStandingHeight, 0.01f));
    EXPECT_EQ(News("hero"), "+floor -floor");

    hero->type = BodyType::Dynamic;
    hero->node->Get<Collider>()->SetEnabled(true);
    // 175 / 1.75 is an acceleration of 100, so a speed of 2 means the force acted for 0.02 s and
    // not through all five frames.
    hero->AddForce({175, 0});
    Step(5);
    EXPECT_NEAR(hero->velocity.x, 2, 0.001f);
    // An impulse counts at once, without a step: -3.5 / 1.75 = -2.
    hero->AddImpulse({-3.5f, 0});
    EXPECT_NEAR(hero->velocity.x, 0, 0.001f);
    EXPECT_EQ(News("hero"), "+floor");
}

TEST_F(Motion, WhatIsSetOnABodyBeforeItRunsCounts) {
    const Ref<Body> piece =
        Build("piece: {active: false, CircleCollider: {}, Body: {gravityScale: 0, angularDamping: 0}}")
            ->Get<Body>();
    piece->velocity = {2, 1};
    // Divided by the step, the torque gives a turn of pi / 2 per second after acting for one step.
    piece->AddTorque(kPi / 2 * 0.125f / Time::PhysicsStep());  // the disc's inertia is 0.125
    piece->node->SetActive(true);
    piece->node->SetPosition({10, 0});
    piece->node->SetLocalScale({1, -1});
    RunFor(1.01);
    // One second of motion from the place set after activation: 10 + 2 and 0 + 1. The angle of
    // -270 is the same pose as 90.
    EXPECT_THAT(piece->node->Position(), IsAt(12, 1));
    EXPECT_NEAR(piece->node->LocalRotation(), -270, 0.1f);
}

TEST_F(Motion, MovingToAPlaceStopsAtWallsAndLeavesNoSpeed) {
    AddFloor();
    AddBlock({{2, 0}, {3, 3}}, "wall");
    const Ref<Body> hero = AddHero({});
    // The second target lies inside the wall, so he stops at 2 - 0.3 - 0.015 = 1.685. Ten frames
    // would show any speed left over.
    for (const auto& [target, end] : {std::pair{1.0f, 1.0f}, {2.5f, 1.685f}}) {
        hero->MoveTo({target, kStandingHeight});
        Step(10);
        EXPECT_THAT(hero->node->Position(), IsAt(end, kStandingHeight, 0.01f));
    }
}

TEST_F(Motion, ALockedAxisHoldsAgainstPushesButNotAgainstScripts) {
    AddFloor();
    const Ref<Node> rock =
        Build("rock: {at: [1, 1], Body: {lockX: true, lockRotation: true}, BoxCollider: {}}");
    const Ref<Body> hero = AddHero({});
    driver->eachStep = [&] { hero->velocity.x = 5; };
    RunFor(1);
    EXPECT_THAT(rock->Position(), IsAt(1, 0.515f, 0.01f));
    // Setting the position moves the rock along its locked axis, and the lock then holds at the
    // new x. It still falls, as y is free.
    rock->SetPosition({-5, 2});
    RunFor(1);
    EXPECT_THAT(rock->Position(), IsAt(-5, 0.515f, 0.01f));
}

TEST_F(Motion, BodiesUnderAFallingBodyAreDrawnGlidingAndOnlyKinematicOnesFollowIt) {
    Build(R"(cage:
        active: false
        Body: {velocity: [5, 0], gravityScale: 0}
        children:
          held: {at: [0, 1], Body: {type: Kinematic, velocity: [0, 1]}}
          free: {at: [0, 2], Body: {gravityScale: 0}})");
    // Switching the cage's body off and on again around the activation enables it later than the
    // bodies below it, the harder order for them to find it in.
    Named<Body>("cage")->SetEnabled(false);
    Named("cage")->SetActive(true);
    Named<Body>("cage")->SetEnabled(true);  // after its children
    Step(2);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec2 before = Named("held")->DrawnToWorld().origin;
        Step();
        // The held body adds the cage's 5 to its own 1 upwards, and each frame must show an even
        // share of both. The free one stays where it was in the world.
        EXPECT_THAT(Named("held")->DrawnToWorld().origin - before, IsAt(5 * kFrameTime, kFrameTime));
        EXPECT_THAT(Named("free")->DrawnToWorld().origin, IsAt(0, 2));
    }
}

TEST_F(Motion, ALeverFallsToItsLimitsAndItsPinFollowsItsNode) {
    // The box stands above the pin and leans to the left at 20 degrees, so it falls on to 60. The
    // limits are given with the larger first and must work all the same.
    const Ref<Node> lever = Build(R"(lever:
        rotation: 20
        Body: {}
        BoxCollider: {size: [0.2, 2], offset: [0, 1]}
        Hinge: {limits: [60, -60]})");
    RunFor(2);
    EXPECT_NEAR(lever->Rotation(), 60, 2.5f);
    EXPECT_THAT(lever->Position(), IsAt(0, 0, 0.01f));

    lever->SetPosition({4, 4});
    lever->SetRotation(-10);
    // From -10 it leans the other way and now stops at -30, turning about the new place.
    lever->Get<Hinge>()->limits = Vec2{-30, 30};
    RunFor(2);
    EXPECT_NEAR(lever->Rotation(), -30, 2.5f);
    EXPECT_THAT(lever->Position(), IsAt(4, 4, 0.01f));
}

TEST_F(Motion, ABridgeCarriesAHeroUntilAPlankIsDestroyed) {
    // Hinges without a connected body hold to the world: a at -1.5 and the post at 1.5. The others
    // join the planks at -0.5 and 0.5.
    Build(R"(bridge:
        children:
          a: {at: [-1, 0], Hinge: {anchor: [-0.5, 0]}, Body: {}, CapsuleCollider: {size: [1, 0.2]}}
          b: {Hinge: {anchor: [-0.5, 0], connected: a}, Body: {}, CapsuleCollider: {size: [1, 0.2]}}
          c:
            at: [1, 0]
            Hinge: {anchor: [-0.5, 0], connected: b}
            Hinge post: {anchor: [0.5, 0]}
            Body: {}
            CapsuleCollider: {size: [1, 0.2]})");
    const Ref<Node> hero = AddHero({0, 0.2f})->node;
    hero->Ride(*Named("b"));
    RunFor(3);
    EXPECT_NEAR(hero->Position().y, 0, 0.2f);
    // The hero rides this plank but must outlive it, since his position is read below.
    Named("b")->Destroy();
    // Damping stills the swing within the five seconds, leaving the centre of c half a plank below
    // its post.
    Named<Body>("c")->angularDamping = 10;
    RunFor(5);
    EXPECT_LT(hero->Position().y, -5);
    EXPECT_THAT(Named("c")->Position(), IsAt(1.5f, -0.5f, 0.02f)) << "it hangs from its post";
}

TEST_F(Motion, OneSeedGivesOneRun) {
    const auto heapAfter = [&](std::uint64_t seed) {
        Restart(seed);
        AddFloor();
        std::vector<Ref<Node>> boxes;
        for (int i = 0; i < 20; ++i) {
            const Ref<Node> box = boxes.emplace_back(Build("box: {Body: {}, BoxCollider: {}, Feeler: {}}"));
            box->SetPosition({Random().Range(-2.0f, 2.0f), 1.0f + i});
            // Each contact draws a random number, so even a change in the order of contacts would
            // alter the whole run. The box is captured by value because the hook outlives this
            // turn of the loop.
            box->Get<Feeler>()->onEnter = [box](Collider&) {
                box->Get<Body>()->AddImpulse({Random().Range(-1.0f, 1.0f), 0});
            };
        }
        RunFor(3);
        std::vector<Vec2> places;
        for (const Ref<Node>& box : boxes) places.push_back(box->Position());
        return places;
    };
    const std::vector<Vec2> first = heapAfter(7);
    // A run with another seed comes between the two equal ones, so anything it left behind would
    // show. The places must match exactly.
    EXPECT_NE(heapAfter(8), first);
    EXPECT_EQ(heapAfter(7), first);
}

TEST_F(Motion, WrongDataStopsTheLoad) {
    EXPECT_THAT(LoadError("a: {Body: {mass: 0}}"), HasSubstr("mass"));
    EXPECT_THAT(LoadError("a: {Hinge: {}}"), HasSubstr("needs a Body"));
    // No points, three in a line, and an outline that turns inwards at [1, 0.5].
    for (const char* points : {"", "[0, 0], [1, 1], [2, 2]", "[0, 0], [2, 0], [1, 0.5], [1, 2]"})
        EXPECT_THAT(LoadError(fmt::format("a: {{PolygonCollider: {{points: [{}]}}}}", points)),
                    HasSubstr("convex"));
}

}  // namespace
}  // namespace ember
