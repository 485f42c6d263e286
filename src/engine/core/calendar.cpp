/*
 * Tells local time, either from the device or from a moment set by hand that then advances with
 * the engine's real time. The helpers split such a time into dates and convert it to and from
 * text, and parsing relies on formatting to check its result.
 */
#include "engine/core/calendar.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/text.h"
#include "engine/core/time.h"

namespace ember {

using namespace std::chrono;

namespace {

DateTime DeviceNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset turns UTC seconds into local ones, for example 3600 more at UTC+1.
    return DateTime(seconds(now + local.tm_gmtoff));
}

}  // namespace

DateTime Calendar::Now() {
    const Calendar& calendar = Get();
    if (!calendar.setTo) return DeviceNow();
    // Only whole seconds count: set at 10.0 and asked at 12.7, the clock has moved by 2.
    return *calendar.setTo + floor<seconds>(duration<double>(Time::RealNow() - calendar.setAt));
}

void Calendar::Set(DateTime now) {
    Get().setTo = now;
    Get().setAt = Time::RealNow();
}

// Rounds down even before 1970, where cutting off the fraction would give the following day.
local_days DateOf(DateTime moment) { return floor<days>(moment); }

int YearOf(DateTime moment) { return static_cast<int>(year_month_day(DateOf(moment)).year()); }

int DayOfYear(DateTime moment) {
    // 1 March 2026 is 59 days after 1 January, which makes it day 60.
    return (DateOf(moment) - local_days(year(YearOf(moment)) / January / 1)).count() + 1;
}

std::string FormatDateTime(DateTime moment) {
    const year_month_day date(DateOf(moment));
    const hh_mm_ss time(moment - DateOf(moment));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", YearOf(moment), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    // The fixed length also keeps every substr below within the text.
    if (text.size() != std::string_view("2026-03-01T10:00:00").size()) return std::nullopt;
    const auto field = [&](size_t start, size_t length = 2) {
        return ParseNumber<int>(text.substr(start, length)).value_or(0);
    };
    // 30 February 2026 turns into 2 March here, so its text no longer matches.
    const DateTime moment = local_days(year(field(0, 4)) / field(5) / field(8)) + hours(field(11)) +
                            minutes(field(14)) + seconds(field(17));
    // Whatever was misspelt or out of range does not survive the way back.
    return FormatDateTime(moment) == text ? std::optional(moment) : std::nullopt;
}

}  // namespace ember
