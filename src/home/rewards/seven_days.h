#pragma once

#include <array>

#include "frame/profile/game_config.h"

namespace ember::SevenDays {

/// What a day of the seven-day reward gives. Coins and hearts come from `GameConfig::DailyReward`.
enum class Gift { Coins, Skin, Weapon, Hearts, Finale };

struct Day {
    Gift gift;
    /// The skin or weapon.
    int item = 0;
};

inline constexpr std::array<Day, 7> kDays{{{Gift::Coins},
                                           {Gift::Skin, 6},
                                           {Gift::Weapon, 2},
                                           {Gift::Hearts},
                                           {Gift::Skin, 10},
                                           {Gift::Weapon, 5},
                                           {Gift::Finale, 8}}};

inline constexpr int kFirstCoins = GameConfig::DailyReward[0];
inline constexpr int kHearts = GameConfig::DailyReward[3];
inline constexpr int kFinaleCoins = GameConfig::DailyReward[6];
inline constexpr int kFinaleHearts = GameConfig::DailyReward[7];

/// A skin or weapon that the player owns already.
inline bool IsOwned(const Day& day) {
    if (day.gift == Gift::Weapon) return GameConfig::IsUnlockedWeapon(day.item);
    return (day.gift == Gift::Skin || day.gift == Gift::Finale) && GameConfig::IsUnlockedSkin(day.item);
}

}  // namespace ember::SevenDays
