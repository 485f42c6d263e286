#pragma once

namespace ember {

class Registry;

/// Names the components of the daily reward, the booster, the wheel, the chest room and the lottery.
void RegisterRewards(Registry& registry);

}  // namespace ember
