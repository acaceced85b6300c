#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace tenfold {

using SubscriptionId = std::uint64_t;

namespace detail {

// What a subscription handle ends: the list of callbacks of one channel.
class SubscriberList {
public:
    virtual ~SubscriberList() = default;
    virtual void Remove(SubscriptionId id) = 0;
};

}  // namespace detail

// The one way to hold a subscription: it ends when the handle is reset, reassigned or goes out of scope, so a
// manager or view cannot be left subscribed after it is gone. A handle outliving its channel ends nothing, so the
// order in which owners are torn down does not matter.
class [[nodiscard]] ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(std::weak_ptr<detail::SubscriberList> list, SubscriptionId id)
        : _list(std::move(list)), _id(id) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _list = std::move(other._list);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (auto list = std::exchange(_list, {}).lock()) {
            list->Remove(_id);
        }
        _id = 0;
    }
    bool IsSubscribed() const { return _id != 0; }

private:
    std::weak_ptr<detail::SubscriberList> _list;
    SubscriptionId _id = 0;
};

// A broadcast point: Invoke calls every subscribed callback synchronously, in subscription order. Subscribing the
// same callback twice makes it run twice; resetting one handle removes the one subscription it holds. Callbacks may
// subscribe and unsubscribe during an Invoke: a removed one is not called again, an added one waits for the next.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ScopedSubscription Subscribe(Callback callback) {
        return ScopedSubscription(_subscribers, _subscribers->Add(std::move(callback)));
    }

    void Invoke(Args... args) { _subscribers->Invoke(args...); }

    std::size_t SubscriberCount() const { return _subscribers->Count(); }

private:
    class Subscribers : public detail::SubscriberList {
    public:
        SubscriptionId Add(Callback callback) {
            const SubscriptionId id = _nextId++;
            _slots.push_back(Slot{id, std::move(callback)});
            return id;
        }

        void Remove(SubscriptionId id) override {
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

        std::size_t Count() const {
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

    // Shared with the handles, which only hold it weakly: a handle may outlive the channel.
    std::shared_ptr<Subscribers> _subscribers = std::make_shared<Subscribers>();
};

}  // namespace tenfold
