/*
 * Checks the enter, stay and exit hooks that Feeler components hear from colliders and triggers. A
 * Feeler's news lists +name for an enter and -name for an exit, and the tests compare that record
 * after some frames. Several hooks destroy, disable or move the other side while contacts are
 * being told, and enters and exits must still pair up.
 */
#include "engine/physics/physics_test.h"

namespace ember {
namespace {

using testing::UnorderedElementsAre;

class Contacts : public PhysicsTest {
protected:
    /// A box that lies in a button's trigger, and has not been noticed yet.
    void AddBoxOnButton() {
        Build(R"(
            button: {Feeler: {}, BoxCollider: {trigger: true}}
            box: {Feeler: {}, Body: {gravityScale: 0}, BoxCollider: {}})");
    }
};

TEST_F(Contacts, BothSidesHearOfACollisionEachWithItsOwnNormal) {
    const Ref<Feeler> floor = AddFloor()->Add<Feeler>();
    const Ref<Feeler> hero = AddHero({})->node->Get<Feeler>();
    RunFor(1.01);
    EXPECT_EQ(hero->News(), "+floor");
    EXPECT_EQ(floor->News(), "+hero");
    // One enter and 49 stays make 50 steps of 0.02 s; the extra 0.01 s keeps the run off the edge
    // of a step.
    EXPECT_EQ(hero->stays, 49);
    // Each normal points towards the side that hears of it.
    EXPECT_THAT(hero->normal, IsAt(0, 1));
    EXPECT_THAT(floor->normal, IsAt(0, -1));
    EXPECT_THAT(hero->points, UnorderedElementsAre(IsAt(-0.13f, 0, 0.01f), IsAt(0.13f, 0, 0.01f)));
}

TEST_F(Contacts, ATriggerFeelsStillThingsOnlyWithABodyWhichHearsOfThemToo) {
    Build(R"(
        coin: {at: [3, 0], Feeler: {}, CapsuleCollider: {trigger: true}}
        wall: {at: [6, 0], BoxCollider: {}}
        plain: {Feeler: {}, CircleCollider: {trigger: true}}
        ball:
          at: [-2, 0]
          Feeler: {}
          Body: {type: Kinematic}
          children: {zone: {Feeler: {}, CircleCollider: {trigger: true}}})");
    driver->eachFrame = [] {
        for (const char* name : {"plain", "ball"}) Named(name)->Move({0.1f, 0});
    };
    // 100 frames of 0.1 carry the ball from -2 to 8, past coin and wall. plain passes them as
    // well, but without a body neither it nor the coin hears of that.
    Step(100);
    EXPECT_EQ(News("plain"), "");
    EXPECT_EQ(News("zone"), "+coin -coin +wall -wall");
    EXPECT_EQ(News("ball"), "+coin -coin +wall -wall");
    EXPECT_EQ(News("coin"), "+zone -zone");
}

TEST_F(Contacts, EveryEnterGetsItsExitHoweverAndWheneverTheOtherLeaves) {
    // Removing the Body alone ends the contact too, as a trigger feels a still collider only with
    // a body. The last way keeps the local pose under a distant parent, which carries the box to
    // (9, 9).
    const std::function<void(Node&)> ways[] = {
        [](Node& box) { box.Destroy(); },
        [](Node& box) { box.SetActive(false); },
        [](Node& box) { box.Get<Collider>()->Destroy(); },
        [](Node& box) { box.Get<Collider>()->SetEnabled(false); },
        [](Node& box) { box.Get<Body>()->Destroy(); },
        [](Node& box) { box.SetParent(Build("far: {at: [9, 9]}"), Keep::LocalPose); },
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        for (const std::string when : {"button", "box", "paused"}) {
            Restart();
            AddBoxOnButton();
            const Ref<Node> box = Named("box");
            // The box leaves while its enter is still being told, from the button's hook or from
            // its own.
            if (when != "paused") Named<Feeler>(when)->onEnter = [&](Collider&) { ways[way](*box); };
            Step(5);
            if (when == "paused") {
                // At scale 0 no physics step runs, so the box leaves between steps; the exit must
                // still come, and once.
                Time::SetScale(0);
                ways[way](*box);
                Step(2);
                Time::SetScale(1);
            }
            Step(5);
            EXPECT_EQ(News("button"), "+box -box") << "way " << way << ", " << when;
        }
    }
}

TEST_F(Contacts, AnExitHookStillFindsTheComponentsOfWhatWasDestroyed) {
    AddBoxOnButton();
    Step(5);
    float released = 0;
    // Adds up, so a second exit would give 2, and needs the destroyed box's body to be reachable
    // still.
    Named<Feeler>("button")->onExit = [&](Collider& other) { released += other.GetBody()->mass; };
    Named("box")->Destroy();
    // A step of no length is enough to deliver the exit.
    engine->Step(0);
    EXPECT_EQ(released, 1);
}

TEST_F(Contacts, ATriggerThatIsSwitchedOffAndOnIsEnteredAnew) {
    AddBoxOnButton();
    Step(5);
    Named<Collider>("button")->SetEnabled(false);
    // No frame runs between off and on, yet the button must hear an exit and a new enter.
    Named<Collider>("button")->SetEnabled(true);
    Step(5);
    EXPECT_EQ(News("button"), "+box -box +box");
}

TEST_F(Contacts, AColliderThatIsSwitchedOffInAHookFinishesThatEnterAndBeginsNoOther) {
    AddBoxOnButton();
    Build("lava: {Feeler: {}, BoxCollider: {trigger: true}}");
    Named<Feeler>("button")->onEnter = [](Collider& other) { other.SetEnabled(false); };
    Step(5);
    // The box lies in both triggers. The button's hook switches it off, so the box still hears
    // that enter and its exit, and the contact with lava never begins.
    EXPECT_EQ(News("box"), "+button -button");
    EXPECT_EQ(News("lava"), "");
}

TEST_F(Contacts, ABoxThatGrowsEveryFrameLiftsWhatStandsOnItWithoutLosingTouch) {
    const Ref<BoxCollider> column = AddBlock({{-1, -1}, {1, 0}}, "column")->Get<BoxCollider>();
    const Ref<Node> hero = AddHero({})->node;
    Step(5);
    for (int frame = 0; frame < 100; ++frame) {
        column->SetSize(column->Size() + Vec2{0, 0.01f});
        // Half the growth, so the bottom stays at -1 and the top rises by 0.01 a frame, to 1 in
        // the end.
        column->SetOffset(column->Offset() + Vec2{0, 0.005f});
        Step();
    }
    EXPECT_NEAR(hero->Position().y, 1 + kStandingHeight, 0.03f);
    EXPECT_EQ(News("hero"), "+column");
}

}  // namespace
}  // namespace ember
