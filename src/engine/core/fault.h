#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/ref.h"

namespace ember {

/// A mistake in a script or an asset. It ends the hook that it is thrown in, and the game goes on.
class Fault : public std::runtime_error {
public:
    template <class... Args>
    explicit Fault(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The faults of this launch. Tests and the playtest tool fail on any.
class Faults : public Current<Faults> {
public:
    /// Counts the fault and, the first time that it is seen, prints it, whether or not the log is on.
    static void Report(std::string_view where, std::string_view what);

    int Count() const { return count; }
    /// Hands over the distinct reports so far and forgets them.
    std::vector<std::string> Take();

private:
    std::vector<std::string> reports;
    int count = 0;
};

/// Runs script code on behalf of `owner`, and reports what it throws as a fault. True when nothing was
/// thrown.
template <class Code>
bool Guard(const Object& owner, Code&& code) {
    try {
        code();
        return true;
    } catch (const std::exception& error) {
        Faults::Report(owner.Path(), error.what());
        return false;
    }
}

}  // namespace ember
