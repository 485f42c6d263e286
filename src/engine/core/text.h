#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The number that the whole text spells, whatever the device's locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): it stops at `end`
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// Replaces each `open` name `close` in the text with `lookUp(name)`; a name without a value stays as it is.
template <class LookUp>
std::string ReplaceNames(std::string_view text, std::string_view open, char close, LookUp lookUp) {
    std::string result;
    for (;;) {
        const size_t start = text.find(open);
        const size_t end = text.find(close, start);
        if (end == std::string_view::npos) return result.append(text);
        const std::optional<std::string> value = lookUp(text.substr(0, end).substr(start + open.size()));
        result.append(text.substr(0, value ? start : end + 1)).append(value.value_or(""));
        text.remove_prefix(end + 1);
    }
}

}  // namespace ember
