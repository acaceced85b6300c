#pragma once

#include <functional>
#include <string>

#include "framework/Event.h"
#include "framework/Stored.h"
#include "framework/Variables.h"

namespace tenfold {

// A movement of a resource, for analytics: the balance after it, the amount and where it came from or went.
struct ResourceFlow {
    std::string resource;
    int balance = 0;
    int amount = 0;
    std::string source;
};

// One counter of the inventory (coins, stars, hints, magic wands, wild cards, spins): a persisted int with a
// display value for views that count up to it, its text key and its icon.
class Resource {
public:
    Resource(IStoredValueRegistry& storage, Dispatcher& dispatcher, std::string id, std::string localizationKey,
             std::string icon, int defaultValue = 0);
    virtual ~Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // Coins: the one counter bought with and spent on, which reward animations count up as they fly.
    virtual bool IsHardCurrency() const { return false; }

    const std::string& Id() const { return _id; }
    const std::string& LocalizationKey() const { return _localizationKey; }
    const std::string& Icon() const { return _icon; }

    int Value() const { return _value.Value(); }
    void SetValue(int value);
    IntVariable& ValueVariable() { return _value; }
    ScopedSubscription Subscribe(std::function<void()> listener) { return _value.Subscribe(std::move(listener)); }

    // What counters show; follows the value unless a reward animation holds it back and counts it up.
    int DisplayValue() const { return _holdDisplay ? _displayValue : Value(); }
    void HoldDisplayValue(int shown);
    void SetDisplayValue(int shown);
    void ReleaseDisplayValue();
    Event<int> onDisplayValueChanged;

    // Spends only when the value is at least the amount; then reports the sink.
    bool TrySpend(int amount, const std::string& source);
    void Award(int amount, const std::string& source);
    void SendSourceEvent(int balance, int amount, const std::string& source);

    Event<const ResourceFlow&> onSinkEvent;
    Event<const ResourceFlow&> onSourceEvent;

private:
    std::string _id;
    std::string _localizationKey;
    std::string _icon;
    Stored<IntVariable> _value;
    int _displayValue = 0;
    bool _holdDisplay = false;
};

}  // namespace tenfold
