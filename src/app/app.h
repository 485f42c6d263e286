#pragma once

#include <optional>

#include "engine/engine.h"
#include "platform/platform.h"

namespace ember {

inline constexpr const char* kGameName = "Emberfrost";

/// Where the game's files lie: under the install prefix once installed, else in the source and build trees.
struct GameFolders {
    std::filesystem::path assets;
    /// What the build makes from the assets, such as the sounds.
    std::filesystem::path rendered;

    static GameFolders Find();
};

struct AppOptions {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// Without a window the game is silent too, and knows nothing of the machine that it runs on.
    bool hasWindow = false;
    /// Searched before the game's own assets.
    std::optional<std::filesystem::path> extraAssets;
};

/// One launch of the game: the engine, the platform and the scripts, put together.
class App {
public:
    explicit App(const AppOptions& options);
    ~App() { Quit(); }

    /// Asks for the first scene. Until then the profile and the services can be prepared.
    void Launch() { Scenes::Load(0); }
    /// One frame, without drawing it.
    void Step(double realSeconds);
    /// Ends the scripts while the services still stand, so that what they credit on their way out is saved.
    void Quit();

private:
    Engine engine;
    Platform platform;
};

}  // namespace ember
