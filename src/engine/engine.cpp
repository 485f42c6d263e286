#include "engine/engine.h"

#include "engine/core/class_wide.h"

namespace ember {

Engine::Engine(const EngineOptions& options) : randomness(options.seed), assets(options.assetFolders) {
    ++engineLaunches;
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Step(double realSeconds) {
    time.BeginFrame(realSeconds);
    scenes.LoadRequested();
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
}

void Engine::Shutdown() {
    world.Clear(true);
}

}  // namespace ember
