/*
 * Registers what each part of the engine offers, then runs frames in a fixed order. A frame
 * delivers input and queued actions, starts pending nodes, catches up on physics steps, and then
 * runs the world's phases from `Frame` to `Layout`. Doomed nodes are freed after all of these,
 * before visibility and sound are brought up to date.
 */
#include "engine/engine.h"

#include "engine/animation/register.h"
#include "engine/core/class_wide.h"
#include "engine/kits/kits.h"
#include "engine/kits/pads.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

namespace ember {

Engine::Engine(const EngineOptions& options)
    : randomness(options.seed), assets(options.assetFolders), audio(options.useSpeaker) {
    ++engineLaunches;
    RegisterGraphics(registry);
    RegisterPhysics(registry);
    RegisterAnimation(registry);
    RegisterSkeletons(registry);
    RegisterUi(registry);
    RegisterAudio(registry);
    RegisterKits(registry);
    RegisterPads(registry);
}

// The body runs before any member is destroyed, so the world is emptied first.
Engine::~Engine() { Shutdown(); }

void Engine::Step(double realSeconds) {
    time.BeginFrame(realSeconds);
    audio.Advance();
    if (scenes.LoadRequested()) {
        graphics.ForgetRasters();
        input.NoteNewScene();
    }
    input.Deliver();
    actions.Run();
    world.StartPending();
    // Repeats for as long as the clock has a step due, so the number of physics steps can differ
    // from frame to frame.
    while (time.BeginPhysicsStep()) {
        world.Run(Phase::PhysicsStep);
        tweens.RunPhysicsStep();
        physics.Step();
    }
    world.Run(Phase::Frame);
    scheduler.Run();
    tweens.RunFrame();
    world.Run(Phase::Animate);
    world.Run(Phase::LateFrame);
    world.Run(Phase::Layout);
    physics.EndBrokenContacts();
    world.FreeDoomed();
    graphics.UpdateVisibility();
    audio.Output();
}

void Engine::Shutdown() { world.Clear(true); }

}  // namespace ember
