#pragma once

#include "engine/scene/component.h"

// Components that a scene may carry for services which need no code on this platform.

namespace ember {

class MobileNotificationManagerIOS final : public Component {};
class OpenUrls final : public Component {};

namespace AFramework::CloudService {

class CloudMessaging final : public Component {};

}  // namespace AFramework::CloudService
}  // namespace ember
