#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/current.h"

namespace ember {

/// A date and time as the device's wall clock shows it.
using DateTime = std::chrono::local_seconds;

/// The device's local clock.
class Calendar : public Current<Calendar> {
public:
    static DateTime Now();
    /// Leaves the device's clock behind: from this moment on it runs with the engine's real time.
    static void Set(DateTime now);

private:
    std::optional<DateTime> setTo;
    double setAt = 0;
};

std::chrono::local_days DateOf(DateTime moment);
int YearOf(DateTime moment);
/// From 1 to 366.
int DayOfYear(DateTime moment);

/// ISO 8601, as in "2026-03-01T10:00:00".
std::string FormatDateTime(DateTime moment);
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace ember
