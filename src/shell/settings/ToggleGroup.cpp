/*
 * Keeps its toggles exclusive by listening to each one and correcting the rest, which must outlive
 * the group because its destructor removes those listeners.
 */
#include "shell/settings/ToggleGroup.h"

#include <algorithm>

namespace tenfold {

ToggleGroup::~ToggleGroup() {
    for (auto& [toggle, listener] : _listeners) {
        toggle->onValueChanged.RemoveListener(listener);
    }
}

void ToggleGroup::Add(Toggle& toggle) {
    _toggles.push_back(&toggle);
    _listeners.emplace_back(&toggle, toggle.onValueChanged.AddListener([this, &toggle] { OnValueChanged(toggle); }));
}

void ToggleGroup::OnValueChanged(Toggle& changed) {
    if (changed.IsOn()) {
        for (Toggle* other : _toggles) {
            if (other != &changed) {
                // `changed` is already on, so the notice this sends finds one toggle on and
                // restores nothing.
                other->SetIsOn(false);
            }
        }
        return;
    }
    const bool anyOn = std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
    if (!anyOn) {
        changed.SetIsOn(true);
    }
}

}  // namespace tenfold
