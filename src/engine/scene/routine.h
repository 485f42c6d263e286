#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/time.h"

namespace ember {

/// What a routine waits for; made by the functions below.
class Wait {
public:
    Wait() = default;
    Wait(Timing counted, float seconds);
    explicit Wait(std::function<bool()> awaited) : condition(std::move(awaited)) {}

    bool IsOver() const;

private:
    Timing timing = Timing::Real;
    double deadline = 0;
    std::int64_t firstFrame = 0;
    std::function<bool()> condition;
};

// A wait for time never ends in the frame in which it began.
inline Wait GameSeconds(float seconds) { return {Timing::Game, seconds}; }
inline Wait RealSeconds(float seconds) { return {Timing::Real, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
/// Asks once a frame; does not wait at all when the condition already holds.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// A step-wise routine: a coroutine that can `co_await` a `Wait` or another routine. A component starts it.
///
/// Take parameters by value, and never write one as a capturing lambda. g++ 12 frees a string twice when a
/// lambda or an aggregate temporary holds it inside a `co_await` expression: give such a value a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine&& next) {
            inner = std::make_unique<Routine>(std::move(next));
            return {};
        }

        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs on until it has to wait, or until a step sets `stopped`. True when it has come to its end.
    bool Advance(const bool& stopped);

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle frame) : handle(frame) {}

    Handle handle;
};

}  // namespace ember
