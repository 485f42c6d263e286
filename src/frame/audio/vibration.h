#pragma once

#include "platform/haptics.h"

namespace ember::Vibration {

using MyHapticsType = HapticKind;
using enum HapticKind;

/// As in `Vibration::Vibrate(Vibration::Success)`. Does nothing while the player has vibration switched off.
void Vibrate(MyHapticsType kind);

}  // namespace ember::Vibration
