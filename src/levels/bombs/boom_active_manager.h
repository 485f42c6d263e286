#pragma once

#include "frame/singleton.h"

namespace ember {

/// The bomb drones of a limited-time level.
class BoomActiveManager final : public SceneSingleton<BoomActiveManager> {
public:
    /// A hero of this level has made his kill.
    bool hasKillEnemy = false;

    void StartCoundown();
    void RestartCoundown();
    void DestroyDrone();
};

}  // namespace ember
