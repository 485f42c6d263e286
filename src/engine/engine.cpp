#include "engine/engine.h"

#include "engine/core/class_wide.h"
#include "engine/skeleton/skeleton.h"

namespace ember {

Engine::Engine(const EngineOptions& options)
    : randomness(options.seed), assets(options.assetFolders), audio(options.useSpeaker) {
    ++engineLaunches;
    RegisterGraphics(registry);
    RegisterSkeletons(registry);
    RegisterAudio(registry);
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Step(double realSeconds) {
    time.BeginFrame(realSeconds);
    audio.Advance();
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
    audio.Output();
}

void Engine::Shutdown() {
    world.Clear(true);
}

}  // namespace ember
