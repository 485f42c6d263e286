#pragma once

#include "engine/script.h"

namespace ember {

/// Runs the endless tsunami run.
class ModeTsunamiController final : public Component {
public:
    /// The run is under way, and not paused.
    static inline constinit ClassWide<bool> isPlayGame;
};

}  // namespace ember
