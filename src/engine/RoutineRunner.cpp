/*
 * Owns started coroutines by id and resumes each one when its wait is over. Start runs a routine
 * at once up to its first wait; after that Update counts waits down and passes due routines to
 * Step, which destroys those that have finished. A routine may start or kill others, or itself,
 * while it runs, so the loops work on copied ids and look entries up again.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>

namespace tenfold {
namespace {

// Frame steps add up with float rounding; a wait this close to its end is over.
constexpr float kWaitTolerance = 1e-5f;

Routine RunAfter(float delay, std::function<void()> action) {
    co_await WaitSeconds{delay};
    action();
}

Routine RunEvery(float period, std::function<void()> action) {
    float overrun = 0.0f;
    for (;;) {
        // Shortens the next wait by the last overrun: with a period of 1.0, firing 0.25 late makes
        // the next wait 0.75. The cap keeps the wait from going negative, so an overrun of 2.5
        // waits 0 and drops the rest.
        overrun = co_await WaitSeconds{period - std::min(overrun, period)};
        action();
    }
}

}  // namespace

RoutineRunner::~RoutineRunner() { KillAll(); }

RoutineHandle RoutineRunner::Start(Routine routine) {
    const std::uint64_t id = _nextId++;
    _entries.emplace(id, Entry{routine.Release()});
    Step(id);
    return RoutineHandle{id};
}

void RoutineRunner::Kill(RoutineHandle handle) {
    auto it = _entries.find(handle.id);
    if (it == _entries.end()) {
        return;
    }
    if (it->second.stepping) {
        // A coroutine must not be destroyed while it is running, so this only marks it and Step
        // destroys it once it suspends.
        it->second.killed = true;
        return;
    }
    it->second.coroutine.destroy();
    _entries.erase(it);
}

void RoutineRunner::KillAll() {
    std::vector<std::uint64_t> ids;
    ids.reserve(_entries.size());
    for (const auto& [id, entry] : _entries) {
        ids.push_back(id);
    }
    for (auto id : ids) {
        Kill(RoutineHandle{id});
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    auto it = _entries.find(handle.id);
    return it != _entries.end() && !it->second.killed;
}

void RoutineRunner::Update(float deltaTime) {
    // Routines started during this pass are not in the list; Start has already given them their
    // first step.
    _updateIds.clear();
    for (const auto& [id, entry] : _entries) {
        _updateIds.push_back(id);
    }
    for (auto id : _updateIds) {
        auto it = _entries.find(id);
        if (it == _entries.end() || it->second.killed || !IsDue(it->second, deltaTime)) {
            continue;
        }
        Step(id);
    }
}

bool RoutineRunner::IsDue(Entry& entry, float deltaTime) const {
    auto& wait = entry.coroutine.promise().wait;
    if (auto* seconds = std::get_if<WaitSeconds>(&wait)) {
        // The countdown happens here, so call this once per routine and frame. The remainder stays
        // in the promise, where a negative value becomes the overrun that co_await returns.
        seconds->seconds -= deltaTime;
        return seconds->seconds <= kWaitTolerance;
    }
    if (auto* until = std::get_if<WaitUntil>(&wait)) {
        return !until->predicate || until->predicate();
    }
    return true;
}

float RoutineRunner::SecondsUntilDue(float atMost) const {
    float due = atMost;
    for (const auto& [id, entry] : _entries) {
        const auto& wait = entry.coroutine.promise().wait;
        if (const auto* seconds = std::get_if<WaitSeconds>(&wait)) {
            // Waits on a predicate have no known time and do not lower the result: waits of 0.3
            // and 0.1 with atMost 1.0 give 0.1.
            due = std::min(due, std::max(0.0f, seconds->seconds));
        } else if (std::holds_alternative<NextFrame>(wait)) {
            return 0.0f;
        }
    }
    return due;
}

void RoutineRunner::Step(std::uint64_t id) {
    auto coroutine = _entries.at(id).coroutine;
    _entries.at(id).stepping = true;
    coroutine.resume();
    // The step may have started other routines, so the entry is looked up again.
    auto it = _entries.find(id);
    // The entry still exists, because Kill does not erase one that is stepping.
    it->second.stepping = false;
    if (coroutine.done() || it->second.killed) {
        coroutine.destroy();
        _entries.erase(it);
    }
}

RoutineHandle RoutineRunner::CallAfter(float delay, std::function<void()> action) {
    // Even a delay of 0 does not run the action inside this call; it waits for the next Update.
    return Start(RunAfter(delay, std::move(action)));
}

RoutineHandle RoutineRunner::CallEvery(float period, std::function<void()> action) {
    return Start(RunEvery(period, std::move(action)));
}

WaitUntil RoutineRunner::WaitFor(RoutineHandle handle) const {
    // A killed, finished or unknown routine counts as over. The predicate keeps a pointer to this
    // runner, which must outlive it.
    return WaitUntil{[this, handle] { return !IsRunning(handle); }};
}

}  // namespace tenfold
