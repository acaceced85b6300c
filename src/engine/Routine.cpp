/*
 * Covers how a coroutine ends: an exception leaving its body is logged and marked on the promise
 * instead of reaching whoever resumed it, and a Routine destroys the frame it still owns.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Log.h"

namespace tenfold {

void Routine::promise_type::unhandled_exception() noexcept {
    failed = true;
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error("RoutineRunner", std::string("a routine stopped on an exception: ") + error.what());
    } catch (...) {
        Log::Error("RoutineRunner", "a routine stopped on an unknown exception");
    }
}

// Taken by value, the action lives in the coroutine frame across the wait.
Routine NextFrameThen(std::function<void()> action) {
    co_await NextFrame{};
    action();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

}  // namespace tenfold
