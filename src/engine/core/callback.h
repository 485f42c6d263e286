#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace ember {

/// A function that is tied to an owner, and does nothing once the owner is destroyed. Where one is asked for,
/// write `{this, [this] { … }}` or `{this, &Door::Open}`; `{}` is none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <std::derived_from<Object> Class, class Code>
    Callback(Class* object, Code code) : owner(static_cast<const Object*>(object)) {
        if constexpr (std::is_member_function_pointer_v<Code>) function = std::bind_front(code, object);
        else function = std::move(code);
    }

    explicit operator bool() const { return owner && function; }
    const Object* Owner() const { return owner.Get(); }

    /// Calls it; what it throws goes to the caller. It may replace or clear this very callback.
    void operator()(Args... args) const {
        if (*this) Function{function}(args...);
    }
    /// Calls it; what it throws is reported as a fault of its owner.
    void CallGuarded(Args... args) const {
        if (*this) Guard(*owner, [&] { (*this)(args...); });
    }

private:
    using Function = std::function<void(Args...)>;

    Ref<const Object> owner;
    Function function;
};

/// A list of callbacks, called in the order in which they were added.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners, [](const Listener& other) { return !other.callback; });
        listeners.push_back({++lastNumber, std::move(listener)});
    }
    /// Removes all that `owner` has added.
    void Remove(const Object* owner) {
        std::erase_if(listeners,
                      [&](const Listener& listener) { return listener.callback.Owner() == owner; });
    }
    void Clear() { listeners.clear(); }

    /// A listener that is added meanwhile waits for the next time; one that is removed is not called.
    void Raise(Args... args) const {
        const unsigned last = lastNumber;
        for (unsigned done = 0;;) {
            const auto next = std::ranges::upper_bound(listeners, done, {}, &Listener::number);
            if (next == listeners.end() || next->number > last) return;
            done = next->number;
            next->callback.CallGuarded(args...);
        }
    }

private:
    struct Listener {
        unsigned number;
        Callback<Args...> callback;
    };

    std::vector<Listener> listeners;
    unsigned lastNumber = 0;
};

}  // namespace ember
