#pragma once

#include "engine/core/calendar.h"
#include "frame/profile/game_config.h"

namespace ember {

/// The calendar day on which a daily reward was last taken: its day of the year, and beside it the year,
/// so that a day of the new year comes after the last days of the old one. A profile saved before the year
/// was kept compares the days alone.
struct RewardDay {
    Saved<int> day;
    Saved<int> year;

    /// Today is a later calendar day than the one kept.
    bool IsBefore(DateTime now) const;
    void Mark(DateTime now) const;
};

/// The last claim of the seven-day reward.
inline constexpr RewardDay kDailyClaimDay{GameConfig::FirstDay, Saved<int>{"FirstDayYear"}};
/// The last day on which the booster's gifts came back.
inline constexpr RewardDay kBoosterDay{Saved<int>{"BoosterDay"}, Saved<int>{"BoosterDayYear"}};

/// Seconds from `now` to the next local midnight.
float SecondsToMidnight(DateTime now);
/// As on a countdown: "01:02:03".
std::string FormatCountdown(float seconds);

}  // namespace ember
