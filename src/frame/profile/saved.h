#pragma once

#include <fmt/format.h>

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace ember {

/// One key of the preferences, used like a variable: an int, a float, a bool or a string. It keeps no copy,
/// so it can be a constant:
///
///     constexpr Saved<int> wins{"win"};
///     wins += 1;
template <class T>
class Saved {
    static constexpr bool kIsText = std::is_same_v<T, std::string>;
    using Literal = std::conditional_t<kIsText, std::string_view, T>;

public:
    constexpr explicit Saved(std::string_view name, Literal byDefault = {})
        : key(name), fallback(byDefault) {}
    constexpr Saved(const Saved&) = default;

    /// A number that is stored outside `low` to `high` reads as the default, so it is safe as an index.
    constexpr Saved Within(int low, int high) const { return With(&Saved::valid, Range{low, high}); }
    /// A negative number reads as 0.
    constexpr Saved NeverNegative() const { return With(&Saved::isNeverNegative, true); }
    /// Each write raises `highest` to the new value, if that is larger.
    constexpr Saved Raising(const Saved& highest) const { return With(&Saved::record, &highest); }
    /// For a default that can change while the game runs.
    constexpr Saved DefaultFrom(T (*source)()) const { return With(&Saved::currentDefault, source); }

    T Get() const;
    void Set(const T& value) const;
    void RaiseTo(const T& value) const {
        if (Get() < value) Set(value);
    }

    operator T() const { return Get(); }
    // A handle: assigning to it sets the value that it names, and leaves the handle as it was.
    void operator=(const T& value) const { Set(value); }  // NOLINT(misc-unconventional-assign-operator)
    // NOLINTNEXTLINE(misc-unconventional-assign-operator,bugprone-unhandled-self-assignment)
    void operator=(const Saved& other) const { Set(other.Get()); }
    void operator+=(const T& amount) const { Set(Get() + amount); }
    void operator-=(const T& amount) const requires(!kIsText) { Set(Get() - amount); }
    bool operator==(std::string_view text) const requires kIsText { return Get() == text; }

private:
    struct Range {
        int low = std::numeric_limits<int>::min();
        int high = std::numeric_limits<int>::max();
    };

    template <class Rule>
    constexpr Saved With(Rule Saved::*rule, Rule value) const {
        Saved copy = *this;
        copy.*rule = value;
        return copy;
    }

    std::string_view key;
    Literal fallback;
    T (*currentDefault)() = nullptr;
    const Saved* record = nullptr;
    Range valid;
    bool isNeverNegative = false;
};

}  // namespace ember

template <class T>
struct fmt::formatter<ember::Saved<T>> : fmt::formatter<T> {
    auto format(const ember::Saved<T>& saved, format_context& context) const {
        return formatter<T>::format(saved.Get(), context);
    }
};
