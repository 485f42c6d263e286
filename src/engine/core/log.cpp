/*
 * Sends log lines to a live `Capture` or else to standard error, behind one switch that holds for
 * both.
 */
#include "engine/core/log.h"

#include <iostream>

#include "engine/core/class_wide.h"

namespace ember::Log {
namespace {

constinit ClassWide<bool> isEnabled{true};

}  // namespace

void SetEnabled(bool enabled) { isEnabled = enabled; }

bool IsEnabled() { return isEnabled; }

void Write(std::string_view prefix, std::string_view line) {
    if (!isEnabled) return;
    // The line is copied, since the view may point into a temporary of the caller.
    if (Capture::Exists()) Capture::Get().lines.emplace_back(line);
    else std::cerr << fmt::format("{}{}\n", prefix, line);
}

}  // namespace ember::Log
