/*
 * Keeps one stored counter at zero or above and tells listeners about spending and the displayed
 * number. While the display is held, views see a separate number and the real value can change
 * beneath it.
 */
#include "services/Resource.h"

#include <limits>

#include "engine/Log.h"

namespace tenfold {

// The storage key uses the member _id, declared before _value and so already set; the parameter
// has been moved from. An id of "coins" gives "resource_coins".
Resource::Resource(IStoredValueRegistry& storage, Dispatcher& dispatcher, std::string id, std::string localizationKey,
                   std::string icon, int defaultValue)
    : _id(std::move(id)),
      _localizationKey(std::move(localizationKey)),
      _icon(std::move(icon)),
      _value(storage, dispatcher, "resource_" + _id, defaultValue) {}

void Resource::SetValue(int value) { _value.SetValue(value < 0 ? 0 : value); }

void Resource::HoldDisplayValue(int shown) {
    _holdDisplay = true;
    SetDisplayValue(shown);
}

void Resource::SetDisplayValue(int shown) {
    // Without a hold the number is kept, but listeners still receive the real value.
    _displayValue = shown;
    onDisplayValueChanged.Invoke(DisplayValue());
}

void Resource::ReleaseDisplayValue() {
    _holdDisplay = false;
    onDisplayValueChanged.Invoke(DisplayValue());
}

bool Resource::TrySpend(int amount, const std::string& source) {
    if (amount < 0 || Value() < amount) {
        return false;
    }
    SetValue(Value() - amount);
    // Sent after the change: spending 4 of 10 reports balance 6, amount 4.
    onSinkEvent.Invoke(ResourceFlow{_id, Value(), amount, source});
    return true;
}

// Raises no source event; that takes a separate SendSourceEvent call.
void Resource::Award(int amount, const std::string& source) {
    if (amount <= 0) {
        if (amount < 0) {
            Log::Warning("Resource", "a negative award of " + _id + " from " + source + " is ignored");
        }
        return;
    }
    // A counter that would pass the largest int stops there rather than wrapping to a debt.
    const long long total = static_cast<long long>(Value()) + amount;
    SetValue(total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(total));
}

void Resource::SendSourceEvent(int balance, int amount, const std::string& source) {
    onSourceEvent.Invoke(ResourceFlow{_id, balance, amount, source});
}

}  // namespace tenfold
