#include "engine/engine.h"

#include "engine/core/class_wide.h"

namespace ember {

Engine::Engine(const EngineOptions& options) : randomness(options.seed), assets(options.assetFolders) {
    ++engineLaunches;
    RegisterGraphics(registry);
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Step(double realSeconds) {
    time.BeginFrame(realSeconds);
    if (scenes.LoadRequested()) graphics.ForgetRasters();
    actions.Run();
    world.StartPending();
    while (time.BeginPhysicsStep()) {
        world.Run(Phase::PhysicsStep);
    }
    world.Run(Phase::Frame);
    scheduler.Run();
    world.Run(Phase::Animate);
    world.Run(Phase::LateFrame);
    world.Run(Phase::Layout);
    world.FreeDoomed();
    graphics.UpdateVisibility();
}

void Engine::Shutdown() {
    world.Clear(true);
}

}  // namespace ember
