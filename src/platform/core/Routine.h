#pragma once

#include "platform/core/Coroutine.h"
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, ScaledSeconds, RealSeconds, Until };
    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

// A timed routine: a coroutine owned by the behaviour that starts it. It runs up to its first
// wait when started; the engine resumes it once its wait is over. Waits:
//   co_await WaitSeconds{1.5f};      // scaled time: holds while the time scale is 0
//   co_await WaitRealSeconds{0.3f};  // real time: runs on whatever the time scale
//   co_await NextFrame{};
//   co_await WaitUntil{[&] { return done; }};
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

struct WaitSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{RoutineWait::Kind::ScaledSeconds, seconds, {}}};
    }
};

struct WaitRealSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{RoutineWait::Kind::RealSeconds, seconds, {}}};
    }
};

struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{RoutineWait::Kind::Frame, 0, {}}}; }
};

struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const {
        return {{RoutineWait::Kind::Until, 0, condition}};
    }
};

} // namespace engine
