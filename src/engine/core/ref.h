#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ember {

/// Anything that a `Ref` can point at and that can own a `Callback`.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    /// Says which object this is, in a fault report.
    virtual std::string Path() const { return "a service"; }

protected:
    /// Turns every `Ref` to this object false, ahead of its destructor.
    void Expire();

private:
    template <class>
    friend class Ref;

    /// A slot of the table below, and its generation when this object took it. Generation 0 is never live.
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsLive() const { return generation != 0 && generations[slot] == generation; }
    };

    static inline constinit std::vector<std::uint32_t> generations;
    static inline constinit std::vector<std::uint32_t> freeSlots;

    Handle handle;
};

[[noreturn]] void ThrowDeadRef(bool wasSet);

/// A weak reference: false when it is empty or its object has been destroyed. Using it then throws a `Fault`.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object)
        : pointer(object), handle(object ? static_cast<const Object*>(object)->handle : Handle{}) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return handle.IsLive(); }
    /// The object, or null. Do not keep the pointer past the frame.
    T* Get() const { return handle.IsLive() ? pointer : nullptr; }
    T* operator->() const {
        if (!handle.IsLive()) ThrowDeadRef(pointer != nullptr);
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    using Handle = Object::Handle;

    T* pointer = nullptr;
    Handle handle;
};

}  // namespace ember
