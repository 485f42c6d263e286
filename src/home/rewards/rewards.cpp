#include "home/rewards/rewards.h"

#include "engine/scene/registry.h"
#include "home/rewards/daily_booster.h"
#include "home/rewards/daily_rewards.h"

namespace ember {

void RegisterRewards(Registry& registry) { registry.Add<DayOfReward, DailyRewards, DailyBooster>(); }

}  // namespace ember
