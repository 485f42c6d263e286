#pragma once

#include <utility>

namespace ember {

/// Counts the engines that this process has started.
inline constinit unsigned engineLaunches = 0;

/// A static value that starts afresh with each launch, so that one process can quit and relaunch the game:
///
///     static inline ClassWide<bool> isZoom;
template <class T>
class ClassWide {
public:
    constexpr ClassWide() = default;
    constexpr explicit ClassWide(T first) : initial(first), value(std::move(first)) {}
    /// For a first value that cannot be a constant, such as a list.
    constexpr explicit ClassWide(T (*makeFirst)()) : make(makeFirst) {}
    ClassWide(const ClassWide&) = delete;

    T& operator*() {
        if (std::exchange(launch, engineLaunches) != engineLaunches) value = make ? make() : initial;
        return value;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    ClassWide& operator=(T next) {
        **this = std::move(next);
        return *this;
    }

private:
    T (*make)() = nullptr;
    T initial{};
    T value{};
    unsigned launch = 0;
};

}  // namespace ember
