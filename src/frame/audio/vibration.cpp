/*
 * Plays a haptic while vibration is on, turning kinds above `None` into `None`.
 */
#include "frame/audio/vibration.h"

#include "frame/profile/game_config.h"

namespace ember::Vibration {

void Vibrate(MyHapticsType kind) {
    if (GameConfig::UseVibrate) Haptics::Play(std::min(kind, None));
}

}  // namespace ember::Vibration
