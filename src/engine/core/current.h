#pragma once

#include <stdexcept>

namespace ember {

/// Base of a service that exists once at a time, and that anyone may reach while it does.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool Exists() { return instance != nullptr; }
    static T& Get() {
        if (!instance) throw std::logic_error("a service was used while it does not exist");
        return static_cast<T&>(*instance);
    }

protected:
    Current() {
        if (instance) throw std::logic_error("a service was created twice");
        instance = this;
    }
    ~Current() { instance = nullptr; }

private:
    static inline Current* instance = nullptr;
};

}  // namespace ember
