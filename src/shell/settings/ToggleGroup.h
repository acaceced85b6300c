#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Toggle.h"

namespace tenfold {

// Toggles of which exactly one is on: switching one on switches the others off, and tapping the one that is on
// leaves it on. The group listens before anyone else who listens to its toggles later.
class ToggleGroup {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup&) = delete;
    ToggleGroup& operator=(const ToggleGroup&) = delete;
    ~ToggleGroup();

    void Add(Toggle& toggle);
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

private:
    void OnValueChanged(Toggle& changed);

    std::vector<Toggle*> _toggles;
    std::vector<std::pair<Toggle*, std::uint64_t>> _listeners;
};

}  // namespace tenfold
