/*
 * Asks the physics world what lies at a point, in an area or along a ray, and compares the answers
 * with places worked out by hand. Several tests change a node and ask again without a step
 * between, so queries must see new poses at once. NameOf turns a found collider, or none, into
 * text that can be compared.
 */
#include "engine/physics/physics_test.h"

namespace ember {
namespace {

using Queries = PhysicsTest;

std::string NameOf(const Ref<Collider>& collider) { return collider ? collider->node->name : "nothing"; }

TEST_F(Queries, ALineOrAPointAtAHerosFeetFindsTheGroundUntilHeLeavesIt) {
    AddFloor();
    const Ref<Node> hero = AddHero({})->node;
    RunFor(0.5);
    const LayerMask ground = LayerMask::Of(Layer::Named("Ground"));
    for (const Vec2 reach : {Vec2{0.1f, 0}, Vec2{}}) {
        const Vec2 feet = hero->Position();
        const Vec2 raised = feet + Vec2{0, 0.05f};
        // His origin is 0.035 above the floor and still finds it, while 0.05 higher does not.
        // Without a mask the raised query finds his own collider.
        EXPECT_EQ(NameOf(Physics::FindIn(feet + reach, feet - reach, ground)), "floor");
        EXPECT_EQ(NameOf(Physics::FindIn(raised - reach, raised + reach, ground)), "nothing");
        EXPECT_EQ(NameOf(Physics::FindIn(raised - reach, raised + reach)), "hero");
    }
}

TEST_F(Queries, CollidersFollowTheirAncestorsPoseAndScaleAtOnce) {
    for (const char* body : {"", "Body: {},"}) {
        Restart();
        const Ref<Node> root =
            Build(fmt::format("root: {{{} children: {{ramp: {{at: [1, 0], PolygonCollider: {{points: [[0, "
                              "0], [1, 0], [1, 1]]}}}}}}}}",
                              body));
        EXPECT_EQ(NameOf(Physics::FindAt({1.9f, 0.8f})), "ramp");
        root->SetPosition({10, 0});
        root->SetLocalScale({-2, 1});
        EXPECT_EQ(NameOf(Physics::FindAt({1.9f, 0.8f})), "nothing");
        // The root's pose takes a point of the ramp to x = 10 - 2 * (1 + px), so px = 0.9 lands at
        // 6.2, under the high end. At 7.8, px is 0.1 and the slope is lower than 0.8.
        EXPECT_EQ(NameOf(Physics::FindAt({6.2f, 0.8f})), "ramp");
        EXPECT_EQ(NameOf(Physics::FindAt({7.8f, 0.8f})), "nothing");
        root->SetRotation(90);
        // The quarter turn takes (6.2, 0.8), which is (-3.8, 0.8) from the root, to (-0.8, -3.8)
        // from it.
        EXPECT_EQ(NameOf(Physics::FindAt({9.2f, -3.8f})), "ramp");
        EXPECT_THAT(Named<Collider>("ramp")->Bounds().min, IsAt(9, -4));
        EXPECT_THAT(Named<Collider>("ramp")->Bounds().max, IsAt(10, -2));
    }
}

TEST_F(Queries, ANodeCanShrinkToNothingAndGrowBack) {
    const Ref<Node> room = Build(R"(room:
        Body: {gravityScale: 0}
        BoxCollider: {chamfer: 0.1, offset: [9, 0]}
        CircleCollider: {}
        CapsuleCollider: {})");
    // The width shrinks with the square of the height, so the shapes grow ever thinner as well as
    // smaller, down to about 1e-10.
    for (float scale = 1; scale > 1e-5f; scale *= 0.7f) {
        room->SetLocalScale({scale * scale, scale});
        Step(2);
    }
    room->SetLocalScale(0);
    EXPECT_FALSE(Physics::FindAt({}));
    room->SetLocalScale(1);
    // Only the box, centred on 9, reaches this point, so its offset must have come back with its
    // size.
    EXPECT_TRUE(Physics::FindAt({9.4f, 0}));
}

TEST_F(Queries, ARayHitsTheNearestOnItsLayersOrWhatItStartsIn) {
    Build(R"(
        wall: {at: [5, 0], layer: Ground, BoxCollider: {}}
        twin: {at: [5, 0], layer: Ground, BoxCollider: {}}
        water: {at: [2, 0], CapsuleCollider: {size: [2, 1], trigger: true}})");
    const LayerMask ground = LayerMask::Of(Layer::Named("Ground"));
    // The water is a trigger and is hit all the same, at its near end: 2 - 1 = 1.
    EXPECT_THAT(Physics::CastRay({}, {3, 0}).value().point, IsAt(1, 0));
    const RayHit hit = Physics::CastRay({}, {3, 0}, 10, ground).value();
    // The twin is at the same distance; the wall, listed first, wins.
    EXPECT_EQ(NameOf(hit.collider), "wall");
    EXPECT_THAT(hit.normal, IsAt(-1, 0));
    // Distance is in world units although the direction is 3 long: 5 - 0.5 = 4.5. A reach of 4.4
    // therefore falls short.
    EXPECT_NEAR(hit.distance, 4.5f, 0.001f);
    EXPECT_FALSE(Physics::CastRay({}, {1, 0}, 4.4f, ground));

    EXPECT_EQ(Physics::CastRay({5, 0}, {0, -1}, 0.04f).value().distance, 0);
    // With no direction the ray still finds what it starts in, and nothing elsewhere.
    EXPECT_EQ(NameOf(Physics::CastRay({5, 0}, {}).value().collider), "wall");
    EXPECT_FALSE(Physics::CastRay({}, {}));
}

TEST_F(Queries, AReflectedRayDoesNotHitItsMirrorAgain) {
    const Ref<Node> mirror = Build("mirror: {at: [80, 30], BoxCollider: {size: [0.2, 2]}}");
    for (float degrees = -80; degrees < 80; degrees += 0.7f) {
        mirror->SetRotation(degrees);
        const RayHit hit = Physics::CastRay({0, 30}, {1, 0}).value();
        // The usual reflection, d - 2(d.n)n, where d.n is just normal.x as d is (1, 0). A normal
        // of (-1, 0) gives (-1, 0), straight back.
        const Vec2 out = Vec2{1, 0} - hit.normal * (2 * hit.normal.x);
        // At x = 80 neighbouring floats are about 0.000008 apart, so this start is only some dozen
        // of them away from the surface.
        EXPECT_FALSE(Physics::CastRay(hit.point + out * 0.0001f, out)) << degrees;
    }
}

}  // namespace
}  // namespace ember
