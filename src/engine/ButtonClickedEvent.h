#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tenfold {

// The listeners of a button's click. Unlike a game event channel it can drop all of its listeners at once, which is
// how a pooled popup button is given a new job.
class ButtonClickedEvent {
public:
    std::uint64_t AddListener(std::function<void()> listener) {
        _listeners.emplace_back(_nextId, std::move(listener));
        return _nextId++;
    }
    void RemoveListener(std::uint64_t id) {
        std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    bool HasListener(std::uint64_t id) const {
        return std::any_of(_listeners.begin(), _listeners.end(), [id](const auto& entry) { return entry.first == id; });
    }
    std::size_t ListenerCount() const { return _listeners.size(); }

    // Listeners added or removed by a listener take effect from the next click.
    void Invoke() const {
        const auto listeners = _listeners;
        for (const auto& [id, listener] : listeners) {
            listener();
        }
    }

private:
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _listeners;
    std::uint64_t _nextId = 1;
};

}  // namespace tenfold
