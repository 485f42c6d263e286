#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"

namespace ember::APIExtention {

/// Without carriage returns; nothing for an empty text.
inline std::optional<std::string> CorrectString(std::string text) {
    if (text.empty()) return std::nullopt;
    std::erase(text, '\r');
    return text;
}

/// Leaves no element in its place.
template <class List>
void Shuffle(List& list) {
    for (int i = std::ssize(list) - 1; i >= 1; --i) std::swap(list[i], list[Random().Int(0, i)]);
}

}  // namespace ember::APIExtention
