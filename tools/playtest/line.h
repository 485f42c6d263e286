#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/preferences.h"

namespace ember::playtest {

/// A line of a script makes no sense.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One line of a script, taken word by word. What is missing or malformed throws a `ScriptError`.
class Line {
public:
    explicit Line(std::string_view text);

    bool IsAtEnd() const { return rest.empty(); }
    /// Up to the next blank, or whatever stands between double quotes.
    std::string Word();
    double Number();
    /// `3` is an int, `3.0` a float and `"x"` a string.
    SavedValue Value();
    std::string Rest() { return std::string(std::exchange(rest, {})); }
    void ExpectEnd() const;

private:
    std::string_view rest;
};

}  // namespace ember::playtest
