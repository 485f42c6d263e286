/*
 * Hands the reward components to the registry in a single call.
 */
#include "home/rewards/rewards.h"

#include "engine/scene/registry.h"
#include "home/rewards/chest_completed.h"
#include "home/rewards/daily_booster.h"
#include "home/rewards/daily_rewards.h"
#include "home/rewards/lottery_controller.h"
#include "home/rewards/spin_manager.h"
#include "home/rewards/time_reward.h"

namespace ember {

void RegisterRewards(Registry& registry) {
    // The class keyword makes TimeReward name the type even where a function or variable of that
    // name hides it.
    registry.Add<DayOfReward, DailyRewards, DailyBooster, ItemSpin, SpinManager, ChestItem, ChestCompleted,
                 LotterySlotController, LotteryController, class TimeReward, TimeRewardUI>();
}

}  // namespace ember
