#pragma once

#include "frame/singleton.h"

namespace ember {

class Registry;

/// Tells whether the hero who carries it touches solid ground; the box and the hero's push read it.
class TargetBoxDetech final : public Component {
public:
    bool IsCollisionBox() const { return touching > 0; }

private:
    int touching = 0;
};

/// The fire hero's exit door.
class OpenDoor final : public SceneSingleton<OpenDoor> {
public:
    static inline constinit ClassWide<bool> openFire;
};

/// The ice hero's exit door.
class openDoorIce final : public SceneSingleton<openDoorIce> {
public:
    static inline constinit ClassWide<bool> openIce;
};

void RegisterDoors(Registry& registry);

}  // namespace ember
