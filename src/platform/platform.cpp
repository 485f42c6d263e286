/*
 * Builds the device's services and registers the component types of this layer.
 */
#include "platform/platform.h"

#include "engine/scene/registry.h"
#include "platform/lives_counter.h"
#include "platform/online/house_ad.h"
#include "platform/video.h"

namespace ember {

// Members are built in the order of their declaration: RemoteConfig reads Settings and Device, so
// it must stay below them.
Platform::Platform(const PlatformOptions& options)
    : preferences(options.dataFolder),
      settings(options.dataFolder),
      device(options.dataFolder, options.hasWindow),
      haptics(options.hasWindow),
      browser(options.hasWindow) {
    Registry::Get().Add<HouseAd, LivesCounter, VideoPlayer, FullScreenMovie>();
}

}  // namespace ember
