#pragma once

#include <filesystem>

#include "platform/browser.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/online/ad_network.h"
#include "platform/online/analytics.h"
#include "platform/online/app_market.h"
#include "platform/online/notifications.h"
#include "platform/online/online_services.h"
#include "platform/online/push_messaging.h"
#include "platform/online/remote_config.h"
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
    void BeginFrame() {
        http.Poll();
        notifications.DeliverDue();
    }
    void EndFrame() { preferences.Commit(); }

private:
    Preferences preferences;
    Settings settings;
    Device device;
    Haptics haptics;
    Browser browser;
    Http http;
    OnlineServices onlineServices;
    RemoteConfig remoteConfig;
    Analytics analytics;
    AdNetwork adNetwork;
    Notifications notifications;
    PushMessaging pushMessaging;
    AppMarket appMarket;
};

}  // namespace ember
