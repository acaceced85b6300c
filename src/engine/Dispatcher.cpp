/*
 * Swaps the queue out under the lock and runs it after unlocking, so an action may queue another
 * without deadlocking on the mutex.
 */
#include "engine/Dispatcher.h"

namespace tenfold {

void Dispatcher::RunOnMain(Action action) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(action));
}

void Dispatcher::Update() {
    {
        std::lock_guard lock(_mutex);
        _running.swap(_queue);
    }
    for (auto& action : _running) {
        action();
    }
    _running.clear();
}

bool Dispatcher::HasPending() const {
    std::lock_guard lock(_mutex);
    return !_queue.empty();
}

}  // namespace tenfold
