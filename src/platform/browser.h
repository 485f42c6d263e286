#pragma once

#include <string>

#include "engine/core/current.h"
#include "engine/core/history.h"

namespace ember {

/// Hands web and app-market addresses to the system.
class Browser : public Current<Browser> {
public:
    explicit Browser(bool useSystem) : usesSystem(useSystem) {}

    /// False for any other kind of address: some come from the network, and the system would as readily open
    /// a file or start a program.
    static bool Open(const std::string& url);
    /// Every address that was asked for, opened or not.
    static const std::deque<std::string>& Requested() { return Get().requested.Entries(); }

private:
    bool usesSystem;
    History<std::string> requested;
};

}  // namespace ember
