#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Enumerators by name, for data files and log lines. Works for an `enum class` with values from 0 to 79.

namespace ember {
namespace detail {

inline constexpr int kEnumLimit = 80;

/// The compiler spells this function "… [with auto value = Ease::Linear]", or "… = (Ease)7]" without a name.
template <auto value>
constexpr auto EnumeratorName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find_last_of(":) ") + 1;
    return signature[start - 1] == ':' ? signature.substr(start, signature.size() - start - 1) : "";
}

template <class Enum, int... values>
constexpr std::array<std::string_view, kEnumLimit> EnumeratorNames(std::integer_sequence<int, values...>) {
    return {EnumeratorName<static_cast<Enum>(values)>()...};
}

}  // namespace detail

/// Indexed by value; empty where there is no enumerator.
template <class Enum>
inline constexpr auto kEnumNames =
    detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, detail::kEnumLimit>());

template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> EnumNamed(std::string_view name) {
    for (size_t index = 0; index < kEnumNames<Enum>.size() && !name.empty(); ++index) {
        if (kEnumNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

}  // namespace ember
