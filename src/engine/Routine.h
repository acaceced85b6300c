#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <variant>

namespace tenfold {

// What a routine waits for between two of its steps.
struct WaitSeconds {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};

// A routine is a C++20 coroutine stepped by the RoutineRunner once per frame: write it as a function returning
// Routine and pause it with `co_await WaitSeconds{0.5f}`, `co_await NextFrame{}` or `co_await WaitUntil{pred}`.
class Routine {
public:
    struct promise_type {
        std::variant<NextFrame, WaitSeconds, WaitUntil> wait;
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        // Resumes with how far the wait overran its time, so periodic routines can keep their rhythm.
        struct SecondsAwaiter {
            promise_type& promise;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            float await_resume() const noexcept {
                const float left = std::get<WaitSeconds>(promise.wait).seconds;
                return left < 0.0f ? -left : 0.0f;
            }
        };
        SecondsAwaiter await_transform(WaitSeconds seconds) noexcept {
            wait = seconds;
            return SecondsAwaiter{*this};
        }
        std::suspend_always await_transform(NextFrame frame) noexcept {
            wait = frame;
            return {};
        }
        std::suspend_always await_transform(WaitUntil until) {
            wait = std::move(until);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives the coroutine to its runner; the Routine is empty afterwards.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// A routine that runs the action on the next frame, once what this frame set up has been drawn or laid out.
Routine NextFrameThen(std::function<void()> action);

// Identifies a started routine; 0 is no routine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace tenfold
