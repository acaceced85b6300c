#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/RoutineRunner.h"
#include "framework/Event.h"

namespace tenfold {

// Counts running operations by name; the input lock and the animation lock are process sets.
class ProcessesVariable {
public:
    explicit ProcessesVariable(RoutineRunner& routines) : _routines(routines) {}

    // Appends a sub-process under `name`. Its hash is that of `hashStr` when given, else the next value of a counter
    // shared by every process set. With a predicted duration the sub-process removes itself after that many seconds.
    std::uint64_t AddProcess(const std::string& name, int amount = 1, std::optional<float> predictedDuration = {},
                             std::optional<std::string> hashStr = {});
    // Takes `amount` units from the sub-processes of `name`, oldest first.
    void RemoveProcess(const std::string& name, int amount = 1);
    void RemoveProcessByHash(const std::string& name, std::uint64_t hash);

    bool IsEmpty() const { return _processes.empty(); }
    bool Contains(const std::string& name) const { return _processes.contains(name); }
    // Units held under `name`, summed over its sub-processes.
    int Amount(const std::string& name) const;

    ScopedSubscription Subscribe(std::function<void()> listener) { return _onChanged.Subscribe(std::move(listener)); }

private:
    struct SubProcess {
        int amount;
        std::uint64_t hash;
    };

    RoutineRunner& _routines;
    std::map<std::string, std::vector<SubProcess>> _processes;
    Event<> _onChanged;
};

}  // namespace tenfold
