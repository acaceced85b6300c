/*
 * Keeps a list of sub-processes, oldest first, under each name, and tells subscribers after a
 * change. Sub-processes leave by amount, by hash or when their predicted duration runs out. A name
 * whose list runs empty is erased, because IsEmpty and Contains look only at the map's keys.
 */
#include "framework/ProcessesVariable.h"

#include <algorithm>
#include <atomic>

namespace tenfold {
namespace {

std::atomic<std::uint64_t> g_nextProcessHash{1};

}  // namespace

std::uint64_t ProcessesVariable::AddProcess(const std::string& name, int amount, std::optional<float> predictedDuration,
                                            std::optional<std::string> hashStr) {
    // Equal texts give equal hashes, so sub-processes may share one; RemoveProcessByHash then
    // takes the oldest of them.
    const std::uint64_t hash = hashStr ? std::hash<std::string>{}(*hashStr) : g_nextProcessHash++;
    _processes[name].push_back(SubProcess{amount, hash});
    if (predictedDuration) {
        // If the sub-process has already gone, the delayed call finds no such hash and returns
        // without a notice.
        _routines.CallAfter(*predictedDuration, [this, name, hash] { RemoveProcessByHash(name, hash); });
    }
    _onChanged.Invoke();
    return hash;
}

void ProcessesVariable::RemoveProcess(const std::string& name, int amount) {
    auto it = _processes.find(name);
    if (it == _processes.end()) {
        return;
    }
    auto& subProcesses = it->second;
    int left = amount;
    // With amounts 2 and 3, removing 4 erases the first and leaves 1 in the second. Units beyond
    // what is held are dropped.
    while (left > 0 && !subProcesses.empty()) {
        auto& oldest = subProcesses.front();
        if (oldest.amount <= left) {
            left -= oldest.amount;
            subProcesses.erase(subProcesses.begin());
        } else {
            oldest.amount -= left;
            left = 0;
        }
    }
    if (subProcesses.empty()) {
        _processes.erase(it);
    }
    // Raised last, when the map is settled, since listeners may query or change it.
    _onChanged.Invoke();
}

void ProcessesVariable::RemoveProcessByHash(const std::string& name, std::uint64_t hash) {
    auto it = _processes.find(name);
    if (it == _processes.end()) {
        return;
    }
    auto& subProcesses = it->second;
    auto found = std::find_if(subProcesses.begin(), subProcesses.end(),
                              [hash](const SubProcess& process) { return process.hash == hash; });
    if (found == subProcesses.end()) {
        return;
    }
    subProcesses.erase(found);
    if (subProcesses.empty()) {
        _processes.erase(it);
    }
    _onChanged.Invoke();
}

int ProcessesVariable::Amount(const std::string& name) const {
    auto it = _processes.find(name);
    if (it == _processes.end()) {
        return 0;
    }
    int total = 0;
    for (const auto& process : it->second) {
        total += process.amount;
    }
    return total;
}

}  // namespace tenfold
