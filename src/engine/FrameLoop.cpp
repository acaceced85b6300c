#include "engine/FrameLoop.h"

#include <algorithm>

namespace tenfold {

FrameLoop::HookId FrameLoop::AddHook(FramePhase phase, Hook hook) {
    const HookId id = _nextId++;
    _hooks.push_back(Entry{id, phase, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(HookId id) {
    std::erase_if(_hooks, [id](const Entry& entry) { return entry.id == id; });
}

void FrameLoop::Step(float deltaTime) {
    _time.deltaTime = deltaTime;
    _time.time += deltaTime;
    ++_time.frameCount;
    RunPhase(FramePhase::Input, deltaTime);
    _dispatcher.Update();
    _routines.Update(deltaTime);
    RunPhase(FramePhase::Update, deltaTime);
    RunPhase(FramePhase::Animate, deltaTime);
    RunPhase(FramePhase::Render, deltaTime);
    RunPhase(FramePhase::EndOfFrame, deltaTime);
}

void FrameLoop::RunPhase(FramePhase phase, float deltaTime) {
    // A hook may add or remove hooks; walk a copy of the ids so the list can change underneath. The copy's buffer is
    // kept, so a frame allocates nothing here.
    _phaseIds.clear();
    for (const auto& entry : _hooks) {
        if (entry.phase == phase) {
            _phaseIds.push_back(entry.id);
        }
    }
    for (auto id : _phaseIds) {
        auto it = std::find_if(_hooks.begin(), _hooks.end(), [id](const Entry& entry) { return entry.id == id; });
        if (it != _hooks.end()) {
            // A copy, because the hook may remove itself or add others and so move the list.
            auto hook = it->hook;
            hook(deltaTime);
        }
    }
}

}  // namespace tenfold
