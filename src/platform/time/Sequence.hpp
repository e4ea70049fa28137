#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "platform/time/Coroutine.hpp"

namespace eng {

class Component;

// What a suspended sequence waits for.
enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, FixedStep, Until, Child };

// A timed sequence: a coroutine started on a component with StartSequence, suspended with
// co_await WaitSeconds{..}, NextFrame{}, EndOfFrame{}, NextFixedStep{}, WaitUntil{..} or another
// Sequence (which runs to its end first).
class Sequence {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;               // Seconds / RealSeconds deadline
        std::int64_t frame = 0;           // frame in which the wait began
        std::function<bool()> condition;  // Until
        std::uint64_t child = 0;          // Child sequence id
        std::exception_ptr error;
        bool finished = false;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence inside another runs it as a child owned by the same component.
    bool await_ready() const noexcept { return !handle_; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

// Game-time wait (scaled by the time scale).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Real-time wait (ignores the time scale).
struct WaitSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame after the frame steps.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    bool await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

namespace detail {
bool SuspendOnChild(Sequence::Handle parent, Sequence child);
}

template <class P>
bool Sequence::await_suspend(std::coroutine_handle<P> parent) {
    return detail::SuspendOnChild(parent, std::move(*this));
}

}  // namespace eng
