#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/current.h"

/// The game's log, written to standard error.
namespace ember::Log {

/// The log is on at every launch.
void SetEnabled(bool enabled);
bool IsEnabled();

void Write(std::string_view prefix, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write("", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write("warning: ", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write("error: ", fmt::format(format, std::forward<Args>(args)...));
}

/// While one exists, the lines are collected here instead, without their prefixes.
struct Capture : Current<Capture> {
    Capture() = default;

    std::vector<std::string> lines;
};

}  // namespace ember::Log
