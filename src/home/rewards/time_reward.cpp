/*
 * Restarts the countdown from the configured number of minutes and names the button, label and
 * animator of its view for the scene.
 */
#include "home/rewards/time_reward.h"

#include "engine/graphics/label.h"
#include "engine/ui/control.h"
#include "frame/profile/game_config.h"

namespace ember {

void TimeReward::Describe(Schema<TimeReward>& schema) {
    schema.Operation("ResetTime", &TimeReward::ResetTime);
}

void TimeReward::ResetTime() {
    startTime = Calendar::Now() + std::chrono::minutes(GameConfig::TimeReward);
    // Set here as well, so a reader gets the new value before the next OnFrame.
    timeCountDown = startTime - Calendar::Now();
}

void TimeRewardUI::Describe(Schema<TimeRewardUI>& schema) {
    schema.Link("watchAdButton", &TimeRewardUI::watchAdButton)
        .Link("countDownText", &TimeRewardUI::countDownText)
        .Link("buttonAnimator", &TimeRewardUI::buttonAnimator);
}

}  // namespace ember
