/*
 * Pushes levers over with a hero, or sets their lean directly, and checks what the gate or mirror
 * tied to them does. LeverTest builds one lever and gate that most tests share, and LeanTest
 * reuses that yard for a row of fixed angles. Gates slide at one unit a second over two units, so
 * a wait of 2.5 seconds leaves half a second to spare.
 */
#include "mechanisms/gates/lever.h"
#include "mechanisms/mechanism_yard.h"

namespace ember {
namespace {

/// A lever at 0 whose gate, at 10, opens upwards by two units.
struct LeverTest : MechanismYard {
    LeverTest() {
        Build(R"(
lever: {use: GateLever, at: [0, 0], with: {gate: gate}}
gate: {use: SlidingGate, at: [10, 0], with: {lift: [0, 2]}}
)");
        driver.Step();
    }
    static Node& Stick() { return *Named("lever")->Find("stick"); }
    static float Height() { return Named("gate")->Position().y; }
    /// Holds the stick at a lean, out of the physics' hands.
    static void Lean(float degrees) {
        Body& body = *Stick().Get<Body>();
        body.type = BodyType::Kinematic;
        body.Halt();
        Stick().SetRotation(degrees);
    }
    /// The hero pushes the lever over from its right and walks away; a second later the gate is moving.
    void PushOverAndStepAway() {
        Put(true, {2, 0});
        Hold(-1);
        // Positive degrees lean to the left, the way the hero walks here. He is then put beyond
        // the lever, so that he no longer touches the stick.
        ASSERT_TRUE(driver.WaitUntil([] { return Stick().Rotation() > 20; }, 3));
        Hold(0);
        Put(true, {-6, 0});
        driver.Wait(1);
    }
};

TEST_F(LeverTest, AHeroPushesItOverAndItsGateSlidesOutAtAUnitASecond) {
    PushOverAndStepAway();
    EXPECT_NEAR(Height(), 1, 0.1f);
    driver.Wait(1.5);
    EXPECT_NEAR(Height(), 2, 0.001f);
    // Counted once for a hero's push; LeanTest expects none when the test itself sets the lean.
    EXPECT_EQ(CountOf("GatCan"), 1);
}

// The pieces of a beaten foe fly about; they must not undo a hero's work.
TEST_F(LeverTest, AThrownCorpsePieceLeavesItPushedOver) {
    PushOverAndStepAway();
    Build("corpse: {use: EffDeath, at: [-1.2, 1]}");
    // Flies to the right from the lever's left side, against the way the stick was pushed, so a
    // hit would tend to set it upright again.
    Named("corpse")->Get<Body>()->velocity = {9, 1};
    driver.Wait(2);
    EXPECT_GT(Stick().Rotation(), 20);
    EXPECT_NEAR(Height(), 2, 0.001f);
}

TEST_F(LeverTest, AMirroredOneIsPushedOverFromTheLeft) {
    Build(R"(
mirrored: {use: GateLever, at: [-8, 0], scale: [-1, 1], with: {gate: farGate}}
farGate: {use: SlidingGate, at: [-16, 0], with: {lift: [0, 2]}}
)");
    const Ref<Node> gate = Named("farGate");
    driver.Wait(1);
    // Mirroring turns the sign of the lean round, so the lever at rest must not already count as
    // pushed over.
    EXPECT_NEAR(gate->Position().y, 0, 0.001f) << "at rest";
    Put(true, {-10, 0});
    Hold(1);
    ASSERT_TRUE(driver.WaitUntil([] { return Named("mirrored")->Find("stick")->Rotation() < -20; }, 3));
    Hold(0);
    Put(true, {-20, 0});
    driver.Wait(2.5);
    EXPECT_NEAR(gate->Position().y, 2, 0.001f);
}

struct Lean {
    float degrees;
    bool opens;
};

void PrintTo(const Lean& lean, std::ostream* out) { *out << "leaning " << lean.degrees; }

class LeanTest : public LeverTest, public testing::WithParamInterface<Lean> {};

TEST_P(LeanTest, SendsItsGateByTheWayItLeans) {
    // Inside the fixture this name finds LeverTest's method, which hides the struct of the same
    // name.
    Lean(GetParam().degrees);
    driver.Wait(2.5);
    EXPECT_NEAR(Height(), GetParam().opens ? 2 : 0, 0.001f);
    EXPECT_EQ(CountOf("GatCan"), 0);
}

// Upright counts as closed and half a degree to the left is enough to open, so the switch lies
// between 0 and 0.5.
INSTANTIATE_TEST_SUITE_P(Leans, LeanTest,
                         testing::Values(Lean{-30, false}, Lean{0, false}, Lean{0.5f, true}, Lean{30, true},
                                         Lean{-0.5f, false}));

TEST_F(LeverTest, TurnsItsMirrorUprightOrFlatWithoutAGate) {
    Build(R"(
mirrorLever: {use: MirrorLever, at: [-6, 0], with: {mirror: mirror}}
mirror: {use: Mirror, at: [-6, 4], rotation: 45}
)");
    const Ref<Node> stick = Named("mirrorLever")->Find("stick");
    // Starting at 45, the mirror has to turn whichever way the lever sends it: to 90 while the
    // stick is left alone, then to 0 once it is held at 25.
    driver.Wait(6);
    EXPECT_NEAR(Named("mirror")->Rotation(), 90, 0.5f);
    stick->Get<Body>()->type = BodyType::Kinematic;
    stick->Get<Body>()->Halt();
    stick->SetRotation(25);
    driver.Wait(8);
    EXPECT_NEAR(Named("mirror")->Rotation(), 0, 0.5f);
}

}  // namespace
}  // namespace ember
