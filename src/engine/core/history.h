#pragma once

#include <deque>
#include <utility>

namespace ember {

/// The latest things that a service has done, oldest first, kept so that tests and tools can see them.
template <class T>
class History {
public:
    static constexpr size_t kLimit = 256;

    void Add(T entry) {
        if (entries.size() == kLimit) entries.pop_front();
        entries.push_back(std::move(entry));
    }
    const std::deque<T>& Entries() const { return entries; }

private:
    std::deque<T> entries;
};

}  // namespace ember
