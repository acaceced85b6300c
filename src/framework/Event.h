#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace tenfold {

using SubscriptionId = std::uint64_t;

// A broadcast point: Invoke calls every subscribed callback synchronously, in subscription order. Subscribing the
// same callback twice makes it run twice; Unsubscribe removes the one subscription its id names. Callbacks may
// subscribe and unsubscribe during an Invoke: a removed one is not called again, an added one waits for the next.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    SubscriptionId Subscribe(Callback callback) {
        const SubscriptionId id = _nextId++;
        _slots.push_back(Slot{id, std::move(callback)});
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        auto it = std::find_if(_slots.begin(), _slots.end(), [id](const Slot& slot) { return slot.id == id; });
        if (it == _slots.end()) {
            return;
        }
        if (_invoking > 0) {
            it->id = 0;
            _hasRemoved = true;
        } else {
            _slots.erase(it);
        }
    }

    void Invoke(Args... args) {
        ++_invoking;
        const std::size_t count = _slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_slots[i].id != 0) {
                _slots[i].callback(args...);
            }
        }
        if (--_invoking == 0 && _hasRemoved) {
            std::erase_if(_slots, [](const Slot& slot) { return slot.id == 0; });
            _hasRemoved = false;
        }
    }

    std::size_t SubscriberCount() const {
        return static_cast<std::size_t>(
            std::count_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return slot.id != 0; }));
    }

private:
    struct Slot {
        SubscriptionId id;
        Callback callback;
    };

    // A deque, so that a callback subscribing during Invoke leaves the slot being called in place.
    std::deque<Slot> _slots;
    SubscriptionId _nextId = 1;
    int _invoking = 0;
    bool _hasRemoved = false;
};

// Ends a subscription when it goes out of scope; for views whose lifetime bounds what they listen to.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <class... Args>
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Callback callback)
        : _unsubscribe([&event, id = event.Subscribe(std::move(callback))] { event.Unsubscribe(id); }) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, {});
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (_unsubscribe) {
            std::exchange(_unsubscribe, {})();
        }
    }

private:
    std::function<void()> _unsubscribe;
};

}  // namespace tenfold
