#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Routine.h"

namespace tenfold {

// Steps routines once per frame. Starting a routine runs its first step before Start returns; a killed routine
// stops at its next wait (at once when it is not running); killing a finished routine does nothing. A routine may
// start and kill others, itself included.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    RoutineHandle Start(Routine routine);
    void Kill(RoutineHandle handle);
    void KillAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return _entries.size(); }

    // Advances every routine that was running when the update began; routines started during it wait for the next.
    void Update(float deltaTime);

    RoutineHandle CallAfter(float delay, std::function<void()> action);
    RoutineHandle CallEvery(float period, std::function<void()> action);

    // How long the routines can all be left alone: 0 when one waits for the next frame, the shortest timed wait
    // otherwise, and `atMost` when none waits on time (a condition is looked at again after that long).
    float SecondsUntilDue(float atMost) const;

    // A wait that ends when the given routine has finished or was killed.
    WaitUntil WaitFor(RoutineHandle handle) const;

private:
    struct Entry {
        Routine::Handle coroutine;
        bool stepping = false;
        bool killed = false;
    };

    bool IsDue(Entry& entry, float deltaTime) const;
    void Step(std::uint64_t id);

    std::map<std::uint64_t, Entry> _entries;
    std::vector<std::uint64_t> _updateIds;
    std::uint64_t _nextId = 1;
};

}  // namespace tenfold
