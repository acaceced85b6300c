#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/RoutineRunner.h"

namespace tenfold {

struct FrameTime {
    float deltaTime = 0.0f;
    double time = 0.0;
    std::uint64_t frameCount = 0;
};

// The order in which one frame runs its work.
enum class FramePhase { Input, Update, Animate, Render, EndOfFrame };

// One frame of the game: input, the dispatcher queue, routines, updates, tweens, drawing and the end-of-frame save.
// The window's main loop calls Step once per displayed frame; tests call it by hand with a fixed step.
class FrameLoop {
public:
    using Hook = std::function<void(float deltaTime)>;
    using HookId = std::uint64_t;

    FrameLoop(Dispatcher& dispatcher, RoutineRunner& routines) : _dispatcher(dispatcher), _routines(routines) {}

    HookId AddHook(FramePhase phase, Hook hook);
    void RemoveHook(HookId id);

    void Step(float deltaTime);

    const FrameTime& Time() const { return _time; }
    // How many frames a second the main loop should show; it rests between frames to keep to it.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    struct Entry {
        HookId id;
        FramePhase phase;
        Hook hook;
    };

    void RunPhase(FramePhase phase, float deltaTime);

    Dispatcher& _dispatcher;
    RoutineRunner& _routines;
    std::vector<Entry> _hooks;
    std::vector<HookId> _phaseIds;
    FrameTime _time;
    HookId _nextId = 1;
    bool _quitRequested = false;
    int _targetFrameRate = 60;
};

}  // namespace tenfold
