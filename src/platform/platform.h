#pragma once

#include <filesystem>

#include "platform/browser.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace ember {

struct PlatformOptions {
    /// For a player, usually `Device::DefaultDataFolder`.
    std::filesystem::path dataFolder;
    /// Without a window, a run neither reads the system's locale nor opens addresses nor vibrates.
    bool hasWindow = false;
};

/// Owns the services of the device. Make it after the `Engine`, and destroy it after `Engine::Shutdown`.
class Platform {
public:
    explicit Platform(const PlatformOptions& options);

    /// Before and after each `Engine::Step`.
    void BeginFrame() { http.Poll(); }
    void EndFrame() { preferences.Commit(); }

private:
    Preferences preferences;
    Settings settings;
    Device device;
    Haptics haptics;
    Browser browser;
    Http http;
};

}  // namespace ember
