#pragma once

#include "engine/script.h"

namespace ember {

/// The heroes on show on the home screen.
class HomeSkinUI final : public Component {
public:
    /// While clear, showing the heroes ends a running trial of a skin or weapon.
    static inline constinit ClassWide<bool> cantResetTrySkin;
};

}  // namespace ember
