/*
 * Puts heroes on and beside a rolling box, a spring, an updraft and the light of a dark level, and
 * checks how each responds. The stage fixtures build their prop in member initialisers, so it
 * stands in the scene before a test body runs. A test then places a hero, holds the stick or posts
 * an event, lets the driver advance time, and only then reads positions, sounds or drawing state.
 * The yard fixture builds its own heroes instead and steers them through the input axis, and one
 * helper reads the finished draw list to measure darkness.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderer.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "levels/pickups/prop_stage.h"
#include "mechanisms/props/box_moving.h"
#include "mechanisms/props/dark_light.h"

namespace ember {
namespace {

struct BoxTest : PropStage {
    Ref<Node> box = Add("Box", {0, 0});
    // Bound through box, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    Node& body = *box->Find("body");
};

TEST_F(BoxTest, AHeroOnTopRollsItAgainstTheStick) {
    driver.Wait(0.3);
    Put(true, {0, 1.05f});
    driver.Wait(0.2);
    EXPECT_TRUE(FireController::Instance()->isAboveBox);
    Hold(1);
    driver.Wait(0.3);
    // The stick is held towards positive x, yet the box has to end up at negative x, so the sign
    // of the limit is the point of this check.
    EXPECT_LT(body.Position().x, -0.1f);
    EXPECT_GT(body.Get<AudioSource>()->volume, 0);
}

TEST_F(BoxTest, AHeroBesideItNeverDrivesIt) {
    driver.Wait(0.3);
    Put(true, {-0.8f, 0});
    Hold(1);
    driver.Wait(0.5);
    EXPECT_FALSE(FireController::Instance()->isAboveBox);
    EXPECT_NEAR(body.Position().x, 0, 0.01f);
}

TEST_F(BoxTest, SinksBehindTheWaterAndComesOutInFront) {
    Add("WaterPool", {4, 0});
    const Renderer& look = *body.Find("look")->Get<Renderer>();
    // The same box is moved in and then out again, so one renderer is watched through both
    // changes. The short waits give the box time to react to its new place before the layer is
    // read.
    body.SetPosition({4, 0.5f});
    driver.Wait(0.1);
    EXPECT_EQ(look.sortingLayer, SortingLayer::Named("Door"));
    EXPECT_EQ(look.order, -4);
    body.SetPosition({0, 0.5f});
    driver.Wait(0.1);
    EXPECT_EQ(look.sortingLayer, SortingLayer::Named("Ground"));
    EXPECT_EQ(look.order, 100);
}

struct SpringTest : PropStage {
    Ref<Node> spring = Add("Spring", {0, 0});
};

TEST_F(SpringTest, BoingsAtFullEffectsVolumeOnly) {
    for (const float volume : {1.0f, 0.5f}) {
        GameTool::AudioManager::sfxVolume = volume;
        Audio::Played();
        // Both counts are taken afresh in each round, so what sounded in the round before cannot
        // affect the comparison.
        const int boings = CountOf("SpringBoing");
        const int jumps = CountOf("jump");
        Put(true, {0, 1.5f});
        driver.Wait(0.4);
        EXPECT_EQ(CountOf("jump"), jumps + 1) << volume;
        // At volume 1 a landing adds one boing, at 0.5 none, while the jump sound above is
        // expected at both.
        EXPECT_EQ(CountOf("SpringBoing"), boings + (volume == 1 ? 1 : 0)) << volume;
        // The hero leaves the spring before the next round, so that the next Put is a new landing
        // on it.
        Put(true, {3, 0});
        driver.Wait(0.7);
    }
}

struct JetTest : PropStage {
    Ref<Node> jet = Build("jet: {use: Jet, with: {height: 4}, at: [0, 0]}");
};

TEST_F(JetTest, LiftsWhatFallsInAndStopsItsDrift) {
    // The crate comes in with a sideways speed of 2 and a raised gravity scale, so both have to be
    // overcome. The drone is a kinematic trigger in the same updraft and serves as the contrast:
    // it must not move at all.
    const Ref<Node> crate = Build(R"(
crate: {at: [-0.3, 2], Body: {gravityScale: 3, velocity: [2, 0]}, BoxCollider: {size: [0.4, 0.4]}}
drone: {at: [0.3, 2], Body: {type: Kinematic}, CircleCollider: {radius: 0.2, trigger: true}}
)");
    driver.Wait(0.5);
    const Body& body = *crate->Get<Body>();
    EXPECT_GT(crate->Position().y, 2.5f);
    EXPECT_NEAR(body.velocity.x, 0, 0.01f);
    // By now the crate should be rising at about 3 units a second with its sideways speed gone.
    EXPECT_NEAR(body.velocity.y, 3, 0.7f);
    EXPECT_THAT(Named("drone")->Position(), IsAt(0.3f, 2));
}

/// The real heroes, released, between a spring and an updraft three units high with a ledge at its top.
struct PropYardTest : GameTest {
    PropYardTest() {
        Build(R"(
audio: {use: AudioManager}
floor: {layer: Ground, at: [0, -0.5], BoxCollider: {size: [60, 1], friction: 0.4}}
ledge: {layer: Ground, at: [5.5, 1.5], BoxCollider: {size: [3, 3], friction: 0.4}}
fire: {use: FireHero, at: [0, 0.02]}
ice: {use: IceHero, at: [-6, 0.02]}
level: {GameManager: {}}
jet: {use: Jet, with: {height: 3}, at: [2.5, 0]}
spring: {use: Spring, at: [-3, 0]}
)");
        // The built scene runs one step before the heroes are started, and the wait after that
        // lets them come to rest on the floor.
        driver.Step();
        IceController::Instance()->StartPlayer();
        FireController::Instance()->StartPlayer();
        driver.Wait(0.7);
    }
    // The axis is reached through static calls, so a value held for this stick could otherwise
    // outlast the fixture and steer the next test's hero.
    ~PropYardTest() override { Axes::Release("Horizontal", stick); }

    Node stick{"stick"};
};

TEST_F(PropYardTest, AHeroRisesInAJetAndSteersOutOntoTheLedge) {
    const Node& hero = *FireController::Instance()->node;
    Axes::Hold("Horizontal", stick, 1);
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.Position().x > 2.3f; }, 3));
    // The stick is let go just short of the jet's middle at 2.5, so the rise that follows owes
    // nothing to steering.
    Axes::Hold("Horizontal", stick, 0);
    driver.Wait(1.5);
    EXPECT_GT(hero.Position().y, 2.5f);
    Axes::Hold("Horizontal", stick, 1);
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.Position().x > 4.4f; }, 2));
    Axes::Hold("Horizontal", stick, 0);
    driver.Wait(0.5);
    // The ledge spans x 4 to 7 (5.5 ± 1.5) and its top is at y 3 (1.5 + 1.5). A hero at rest
    // stands 0.035 above his ground, hence 3.035.
    EXPECT_NEAR(hero.Position().y, 3.035f, 0.02f);
}

TEST_F(PropYardTest, ASpringThrowsAHeroAboutFiveUp) {
    Node& hero = *FireController::Instance()->node;
    hero.SetPosition({-3, 1.5f});
    float highest = 0;
    // The height is read before each of the 90 steps, so the peak is caught whenever it comes. The
    // starting height of 1.5 is sampled too, but lies far below the accepted range and cannot pass
    // for a throw.
    for (int frame = 0; frame < 90; ++frame, driver.Step()) highest = std::max(highest, hero.Position().y);
    EXPECT_NEAR(highest, 0.75f + 4.8f, 0.6f);
}

struct DarkLightTest : PropStage {
    Ref<Node> dark = Add("DarkLevel", {0, 0});
    Ref<Node> light = dark->Find("light");
};

TEST_F(DarkLightTest, StaysDarkAndStillOnALevelInTheLight) {
    const Ref<Node> lever = Add("LightSwitch", {2, 0});
    driver.Step();
    EXPECT_FALSE(light->Find("darkness")->IsActive());
    Put(true, {2, 0});
    GameTool::EventDispatcher::PostEvent(EventID::SwapPlayer);
    driver.Wait(0.2);
    // The hero has moved to x 2 and a swap has been posted, either of which would move the light
    // on a dark level. Here it keeps its place, although the switch itself still turns on.
    EXPECT_THAT(light->Position(), IsAt(0, 0));
    EXPECT_TRUE(lever->Get<Congtacden>()->ison);
}

struct DarkLevelTest : PropStage {
    static constexpr int kDarkLevel = 8;

    // The base is constructed before the members, so the stage has its level number by the time
    // DarkLevel is added below.
    DarkLevelTest() : PropStage(kDarkLevel) {}

    Ref<Node> dark = Add("DarkLevel", {0, 0});
    Ref<Node> light = dark->Find("light");
    // The horizontal scale of the glow stands for how far the light is open; the tests take 1 as
    // fully open and expect less than 0.5 before the switch is used.
    float Reach() const { return light->Find("glow")->LocalScale().x; }
};

TEST_F(DarkLevelTest, TheLightGoesWithTheSteeredHeroAndOpensAtTheSwitchForGood) {
    const Ref<Node> coin = Add("Coin", {-5, 2});
    Add("LightSwitch", {4, 0});
    Put(true, {0, 0});
    Put(false, {-3, 0});
    driver.Wait(0.2);
    EXPECT_TRUE(light->Find("darkness")->IsActiveInScene());
    EXPECT_EQ(coin->Find("spriteRender")->Get<Renderer>()->masking, Masking::InsideMasks);
    EXPECT_THAT(light->Position(), IsNear(Hero(true).Position() + Vec2{0, 1.5f}, 0.01f));
    EXPECT_LT(Reach(), 0.5f);

    // The flag is changed first and the event posted after it, so whoever handles the event finds
    // the new hero already chosen. A single step must be enough for the light to move over to him.
    GameManager::Instance()->fire = false;
    GameTool::EventDispatcher::PostEvent(EventID::SwapPlayer);
    driver.Step();
    EXPECT_THAT(light->Position(), IsNear(Hero(false).Position() + Vec2{0, 1.5f}, 0.01f));

    // The hero put on the switch is not the one being steered now, and the light has to open all
    // the same.
    Put(true, {4, 0});
    driver.Wait(1);
    EXPECT_FLOAT_EQ(Reach(), 1);
    Put(true, {0, 0});
    driver.Wait(0.5);
    Put(true, {4, 0});
    driver.Wait(0.5);
    // He has left the switch and come back, which must neither narrow the light nor sound the
    // button a second time.
    EXPECT_FLOAT_EQ(Reach(), 1);
    EXPECT_EQ(CountOf("pushbutton"), 1);
}

/// The darkness drawn within `reach` of a point of the world: the most opaque of its corners there.
int DarknessNear(Vec2 world, float reach) {
    const DrawList list = Graphics::Draw();
    // Only the last pass is searched, so the darkness has to be drawn in it to be found.
    const DrawList::Pass& pass = list.passes.back();
    const Vec2 onScreen = Camera::MainView().ToScreen(world);
    // The reach is turned into pixels by projecting a second point that lies that far to the
    // right, which keeps the measure right for any camera size.
    const float pixels = Distance(onScreen, Camera::MainView().ToScreen(world + Vec2{reach, 0}));
    const Pixel shade = Pixel::From(Color::Hex(0x0c0a1c));
    // Zero is the answer when the corners in reach are fully clear, and also when no corner of
    // that colour lies in reach.
    int darkest = 0;
    for (const DrawList::Batch& batch : pass.batches) {
        for (const DrawList::Vertex& vertex : batch.vertices) {
            // Vertex heights run the opposite way to those of ToScreen, so they are flipped within
            // the pass: at a pass height of 720, a vertex at 700 is compared as 20.
            const Vec2 at{vertex.position.x, pass.size.y - vertex.position.y};
            const Pixel color = vertex.color;
            // Alpha is left out of the match because it is the value being measured.
            const bool isShade = color.r == shade.r && color.g == shade.g && color.b == shade.b;
            if (isShade && Distance(at, onScreen) < pixels) darkest = std::max<int>(darkest, color.a);
        }
    }
    return darkest;
}

TEST_F(DarkLevelTest, TheSwitchsGlowDoesNotDarkenTheHerosLight) {
    Build("camera: {at: [0, 1.5], Camera: {size: 5.625}}");
    Add("LightSwitch", {1, 0});
    Put(true, {0, 0});
    driver.Step();
    LightControl::Instance()->TurnOnLight();
    driver.Wait(1);
    // The light hangs 1.5 above the hero, the same offset that the following test checks.
    const Vec2 core = Hero(true).Position() + Vec2{0, 1.5f};
    EXPECT_EQ(DarknessNear(core, 2.6f), 0) << "the steered hero's light is clear within its fade";
    // The two checks work as a pair: the clear middle alone would also hold if no darkness were
    // drawn, so a small circle 4.4 to the right must show an alpha above 200 of 255.
    EXPECT_GT(DarknessNear(core + Vec2{4.4f, 0}, 0.3f), 200) << "and it fades to the dark at its edge";
}

}  // namespace
}  // namespace ember
