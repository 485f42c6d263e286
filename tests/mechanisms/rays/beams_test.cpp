/*
 * Shines beams from a lamp at (0, 2) onto mirrors, walls, water, snow and receivers, and checks
 * both the line that is drawn and what becomes of the thing it meets. The static helpers of the
 * base fixture write the scene text for each piece, and Drawn reads back the points of the line. A
 * test builds its pieces, lets the driver run so that the beam is traced, and then looks. Tables
 * of parameters cover the reflection limit and the pairs of lamp and surface, and a derived
 * fixture adds two receivers with a gate each.
 */
#include "mechanisms/rays/beams.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "levels/pickups/prop_stage.h"
#include "mechanisms/rays/ice.h"
#include "mechanisms/rays/mirrors.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A floor to shine beams over, from a lamp two units up at the left.
struct BeamTest : PropStage {
    static Ref<Node> Wall(const std::string& name, Vec2 at, Vec2 size = {1, 6}) {
        // Doubled braces come out of the formatter as single ones, so the scene text keeps its own
        // braces while the single pairs are filled in.
        return Build(fmt::format("{}: {{layer: Ground, at: [{}, {}], BoxCollider: {{size: [{}, {}]}}}}", name,
                                 at.x, at.y, size.x, size.y));
    }
    static Ref<Node> Mirror(const std::string& name, Vec2 at, float rotation) {
        return Build(
            fmt::format("{}: {{use: Mirror, at: [{}, {}], rotation: {}}}", name, at.x, at.y, rotation));
    }
    static Ref<Node> Lamp(const std::string& kind, Vec2 direction) {
        return Build(fmt::format("lamp: {{use: {}, at: [0, 2], with: {{direction: [{}, {}]}}}}", kind,
                                 direction.x, direction.y));
    }
    // Returns a copy of the points, so a list that a test has taken does not change with later
    // steps.
    static std::vector<Vec2> Drawn() { return Named<Line>("beam")->points; }
};

TEST_F(BeamTest, OneThatHitsNothingIsDrawnFarAlongItsWayAndDoesNothing) {
    Lamp("BlueBeam", {0, 1});
    driver.Step();
    // A miss still gives a line of two points, the second 999 units above the lamp.
    EXPECT_THAT(Drawn(), ElementsAre(IsAt(0, 2), IsAt(0, 1001)));
}

TEST_F(BeamTest, BouncesOffAMirrorAsOffGlass) {
    Lamp("RedBeam", {1, 0});
    Mirror("mirror", {4, 2}, -45);
    Wall("roof", {4, 8}, {4, 1});
    driver.Step();
    // The beam meets the mirror's face 0.14 short of its centre at x 4, turns straight up, and
    // ends on the underside of the roof at 8 - 0.5 = 7.5.
    EXPECT_THAT(Drawn(), ElementsAre(IsAt(0, 2), IsAt(3.86f, 2, 0.01f), IsAt(3.86f, 7.5f, 0.01f)));
}

struct Limit {
    int maxReflections;
    int hits;
};

void PrintTo(const Limit& limit, std::ostream* out) { *out << "at most " << limit.maxReflections; }

/// A beam between two mirrors that face each other.
class LimitTest : public BeamTest, public testing::WithParamInterface<Limit> {};

TEST_P(LimitTest, StopsOneHitPastItsReflectionsAndLightsNothing) {
    Mirror("left", {-3, 2}, 0);
    Mirror("right", {3, 2}, 0);
    Build(fmt::format("lamp: {{use: BlueBeam, at: [0, 2], tia: {{maxReflections: {}}}}}",
                      GetParam().maxReflections));
    driver.Step();
    // The lamp's own point comes before the hits: a limit of 3 allows 4 hits and so 5 points, and
    // a limit of 0 still allows one hit and 2 points.
    EXPECT_THAT(Drawn(), SizeIs(GetParam().hits + 1));
    EXPECT_EQ(Named<tia>("lamp")->currentReflections, GetParam().hits);
    EXPECT_FALSE(Named<tia>("lamp")->ropeMove);
}

INSTANTIATE_TEST_SUITE_P(Limits, LimitTest, testing::Values(Limit{10, 11}, Limit{3, 4}, Limit{0, 1}));

struct BeamEnd {
    std::string lamp;
    std::string surface;
    bool changes;
};

void PrintTo(const BeamEnd& end, std::ostream* out) { *out << end.lamp << " on " << end.surface; }

/// A beam straight down onto water or snow.
class BeamEndTest : public BeamTest, public testing::WithParamInterface<BeamEnd> {};

TEST_P(BeamEndTest, FreezesWaterIfBlueAndMeltsSnowIfRed) {
    const BeamEnd& end = GetParam();
    Build("target: {use: " + end.surface + ", at: [0, 0], size: [2, 1]}");
    Lamp(end.lamp, {0, -1});
    driver.Wait(0.5);
    // A snow block goes as a whole, so its own node is watched, while a pool loses only the node
    // named water.
    const Ref<Node> vanishing = end.surface == "SnowBlock" ? Named("target") : Named("water");
    EXPECT_EQ(!vanishing->IsActive(), end.changes);
}

// Mismatched colours are in the table as well, so a lamp that changed every surface it touched
// would fail.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BeamEndTest,
    testing::Values(BeamEnd{"BlueBeam", "FreezingPool", true}, BeamEnd{"RedBeam", "FreezingPool", false},
                    BeamEnd{"RedBeam", "SnowBlock", true}, BeamEnd{"BlueBeam", "SnowBlock", false},
                    BeamEnd{"BlueShine", "FreezingPool", true}, BeamEnd{"RedShine", "SnowBlock", true},
                    BeamEnd{"BlueBolt", "FreezingPool", true}, BeamEnd{"RedBolt", "SnowBlock", true},
                    BeamEnd{"RedBolt", "FreezingPool", false}));

TEST_F(BeamTest, WaterThatCannotFreezeKeepsAsItIs) {
    Add("WaterPool", {0, 0});
    Lamp("BlueBeam", {0, -1});
    driver.Wait(0.3);
    EXPECT_TRUE(Named("liquid")->IsActive());
    // Leaving the water alone is not enough; the beam must not raise a fault on water that has no
    // way to freeze.
    EXPECT_EQ(TakeFaults(), std::vector<std::string>{});
}

TEST_F(BeamTest, OnlyTheShineThawsWhatItMeetsOnceItsHitsRunOut) {
    // With no hits to spare after the mirror, the bounce that ends on the snow is past the limit.
    for (const auto& [kind, component] :
         {std::pair("RedBeam", "tia"), std::pair("RedShine", "ReflectRays")}) {
        Mirror("mirror", {3, 2}, -45);
        // A mirror centred at x 3 turns the beam at 2.86, by the same 0.14 as in the bounce test,
        // so the snow stands right above the bounce.
        Build("snow: {use: SnowBlock, at: [2.86, 4]}");
        Build(fmt::format("lamp: {{use: {}, at: [0, 2], {}: {{maxReflections: 0}}}}", kind, component));
        driver.Wait(0.5);
        EXPECT_EQ(Named("snow")->IsActive(), kind == std::string("RedBeam")) << kind;
        // The next round builds nodes under the same names, so these have to be gone before Named
        // looks them up again.
        for (const char* name : {"mirror", "snow", "lamp"}) Named(name)->Destroy();
        driver.Step();
    }
}

/// A blue beam that a handle's mirror sends to one of two receivers, each with its gate.
struct ReceiverTest : BeamTest {
    ReceiverTest() {
        Lamp("BlueBeam", {1, 0});
        Mirror("mirror", {4, 2}, -45);
        Build(R"(
gateA: {use: SlidingGate, at: [2, -6], with: {lift: [0, 3]}}
A: {use: BeamReceiver, at: [2, 6], with: {gate: gateA}}
gateB: {use: SlidingGate, at: [6, -6], with: {lift: [0, 3]}}
B: {use: BeamReceiver, at: [6, 6], with: {gate: gateB}}
)");
        // The roof covers x -15 to 15 above both receivers, so a beam that misses them still ends
        // on something.
        Wall("roof", {0, 9}, {30, 1});
    }
    // Sliding the mirror sideways carries the upright part of the beam with it, so x picks the
    // receiver at 2 or at 6, or the bare roof.
    static void AimAt(float x) { Named("mirror")->SetPosition({x, 2}); }
    static bool IsLit(const char* name) { return Named<RopeMove>(name)->move; }
};

TEST_F(ReceiverTest, KeepsALitReceiverLitUntilTheBeamEndsOnSomethingElse) {
    AimAt(6);
    driver.Step();
    EXPECT_TRUE(IsLit("B"));
    AimAt(2);
    driver.Step();
    EXPECT_TRUE(IsLit("A"));
    EXPECT_TRUE(IsLit("B"));
    AimAt(8);
    driver.Step();
    // Going straight from B to A left B lit. Ending on the roof puts out only A, the receiver that
    // the beam has just left.
    EXPECT_FALSE(IsLit("A"));
    EXPECT_TRUE(IsLit("B"));
}

TEST_F(ReceiverTest, OpensItsGateTwoUnitsASecondWhileLitAndShowsItsLight) {
    AimAt(6);
    driver.Wait(1);
    // The gate starts at -6 and rises 2 in the first second. Its lift is 3, so it stops at -3
    // halfway through the next one, which is why the later check does not expect -2.
    EXPECT_NEAR(Named("gateB")->Position().y, -4, 0.05f);
    EXPECT_EQ(Named<Sprite>("B")->image.Name(), "rays/receiver-on:gold");
    driver.Wait(1);
    EXPECT_NEAR(Named("gateB")->Position().y, -3, 0.01f);
    EXPECT_THAT(Named("gateA")->Position(), IsAt(2, -6));
}

}  // namespace
}  // namespace ember
