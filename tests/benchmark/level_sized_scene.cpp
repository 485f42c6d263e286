// What a level costs the engine. Run build/benchmarks on a quiet machine.

#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/script.h"
#include "playtest/driver.h"

namespace ember {
namespace {

/// 1,000 nodes, 200 colliders, 3 bodies and 6 skeletons, with scripts, tweens and a HUD.
constexpr const char* kScene = R"(
camera: {Camera: {size: 5.625}, FollowCamera: {targets: [runner]}}
backdrop: {use: ForestBackdrop}
ground: {at: [30, -2], size: [80, 4], Terrain: {theme: Forest}}
floor: {repeat: {count: 97, step: [1, 0]}, at: [-20, -0.5], layer: Ground, BoxCollider: {}}
runner:
  repeat: {count: 3, step: [4, 0]}
  layer: Player
  Pacer: {}
  Body: {mass: 1.75, gravityScale: 3, lockRotation: true}
  BoxCollider: {size: [0.6, 1.2], offset: [0, 0.58], chamfer: 0.17, friction: 0}
  Skeleton: {rig: hero, skins: [Char/B0, Sword/S0], animation: run}
bystander: {repeat: {count: 3, step: [3, 0]}, Skeleton: {rig: hero, skins: [Char/G0], animation: idle}}
coin:
  repeat: {count: 100, columns: 50, step: 1.5}
  at: [-10, 0.8]
  CircleCollider: {radius: 0.3, trigger: true}
  children:
    look: {scale: 0.5, Sprite: {image: icons/coin}, TweenPlayer: {animate: y+, to: 0.1, loop: Yoyo}}
hud:
  Canvas: {}
  children:
    coins: {use: Counter, anchor: top-left, at: [110, -40]}
    controls: {use: ScreenControls}
)";
// The scene above is filled up with decorations until the world holds this many.
constexpr int kNodes = 1000;

/// Runs to and fro, and feels for the ground as a hero does.
class Pacer final : public Component {
    void OnFrame() override {
        const Vec2 feet = node->Position();
        isGrounded = static_cast<bool>(Physics::FindIn(feet - Vec2{0.1f, 0}, feet + Vec2{0.1f, 0}, ground));
    }
    void OnPhysicsStep() override {
        // Runs right for two seconds, then left for two: at 5 seconds the remainder is 1 and the
        // speed 5, at 7 it is 3 and the speed -5. In the air the velocity is left alone.
        if (isGrounded) node->Get<Body>()->velocity.x = std::fmod(Time::Now(), 4) < 2 ? 5 : -5;
    }

    LayerMask ground = LayerMask::Of(Layer::Named("Ground"));
    bool isGrounded = false;
};

// Both benchmarks call this before their timed loop, so that loading is not measured. `Pacer` is
// registered first because the scene refers to it by name.
void StandTheSceneUp(playtest::Driver& driver) {
    Registry::Get().Add<Pacer>();
    // Answers with the same scene whatever name is asked for.
    Scenes::AddSource([](const std::string& name) { return Data::Parse(kScene, name); });
    Scenes::Load("Benchmark");
    driver.Step();
    const Data decoration = Data::Parse("{scale: 0.4, Sprite: {image: icons/star}}", "decoration");
    for (int i = 0; World::NodeCount() < kNodes; ++i) {
        // Rows of 80 stars, one unit apart, from x = -20 and y = 4 upwards: star 85 lands at (-15,
        // 5).
        decoration.As<Template>().Instantiate({.position = Vec2(i % 80 - 20, 4 + i / 80)});
    }
    // Lets the scene run for a second, so that the cost of its first frames stays out of the
    // timing.
    driver.Wait(1);
}

void StepAFrame(benchmark::State& state) {
    playtest::Driver driver;
    StandTheSceneUp(driver);
    for (auto _ : state) driver.Step();
    // Reported beside the time, since a run with faults does not measure the scene as intended.
    state.counters["faults"] = driver.FaultCount();
}

void ListAFramesTriangles(benchmark::State& state) {
    playtest::Driver driver;
    StandTheSceneUp(driver);
    // Counted once ahead of the loop, on a frame that is not timed.
    state.counters["drawCalls"] = Graphics::Draw().DrawCalls();
    // The scene is not stepped here, so the same moment is listed each time. `DoNotOptimize` keeps
    // the unused result from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(Graphics::Draw());
}

BENCHMARK(StepAFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(ListAFramesTriangles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
