#pragma once

#include "engine/script.h"

namespace ember {

/// Lets its node outlive scene changes. When its scene is loaded again, the new copy of the node goes.
class PersistentRoot final : public Component {
    void OnCreate() override;

    bool isKept = false;
};

/// Tells the player, once in a launch, that the old profile could not be read and where it is kept, and when
/// progress cannot be saved.
class SaveTroubleNotice final : public Component {
    void OnFrame() override;

    bool isFreshStartTold = false;
};

/// A veil that lifts by itself, should whoever put it up never do so.
class LoadingPanel final : public Component {
    void OnEnable() override { Start(Lift()); }

    Routine Lift();
};

}  // namespace ember
