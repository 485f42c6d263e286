/*
 * Ties rewards to calendar days by comparing a kept day and year with today's, and turns the time
 * left into countdown text. IsBefore answers from what Mark last wrote.
 */
#include "home/rewards/reward_day.h"

#include <fmt/format.h>

namespace ember {
namespace {

constexpr float kDay = 86400;
constexpr int kHour = 3600;
constexpr int kMinute = 60;

}  // namespace

bool RewardDay::IsBefore(DateTime now) const {
    const int today = DayOfYear(now);
    const int keptYear = year;
    if (keptYear == 0) return day < today;
    const int thisYear = YearOf(now);
    return keptYear < thisYear || (keptYear == thisYear && day < today);
}

void RewardDay::Mark(DateTime now) const {
    day = DayOfYear(now);
    year = YearOf(now);
}

float SecondsToMidnight(DateTime now) {
    const auto sinceMidnight = now - DateTime(DateOf(now));
    return kDay - static_cast<float>(sinceMidnight.count());
}

std::string FormatCountdown(float seconds) {
    // 3723.9 seconds give 1 hour with 123.9 left over, then 2 minutes and 3 seconds: fractions are
    // cut, not rounded.
    const int hours = static_cast<int>(seconds / kHour);
    const float rest = seconds - static_cast<float>(hours * kHour);
    const int minutes = static_cast<int>(rest / kMinute);
    const int secs = static_cast<int>(std::fmod(rest, static_cast<float>(kMinute)));
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
}

}  // namespace ember
