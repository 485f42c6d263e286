#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/core/action_queue.h"
#include "engine/core/calendar.h"
#include "engine/core/random.h"
#include "engine/data/assets.h"
#include "engine/graphics/graphics.h"
#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace ember {

struct EngineOptions {
    std::vector<std::filesystem::path> assetFolders;
    std::uint64_t seed = 1;
    /// Without it the sound device is never opened, and no samples are loaded.
    bool useSpeaker = false;
};

/// One launch of the engine: owns its services and runs the frame. There is at most one at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// One frame, up to where it is drawn.
    void Step(double realSeconds);
    /// Destroys every node, the kept ones too, while the services that their hooks use still stand.
    void Shutdown();

private:
    Faults faults;
    Time time;
    Calendar calendar;
    Randomness randomness;
    Assets assets;
    Registry registry;
    ActionQueue actions;
    Graphics graphics;
    Audio audio;
    Input input;
    Axes axes;
    Scheduler scheduler;
    Tweens tweens;
    Physics physics;
    World world;
    Scenes scenes;
};

}  // namespace ember
