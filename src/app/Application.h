#pragma once

#include <filesystem>
#include <memory>

#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/FrameLoop.h"
#include "engine/RandomSource.h"
#include "engine/RoutineRunner.h"
#include "engine/StorageService.h"
#include "services/RemoteConfigService.h"

namespace tenfold {

// Where the application keeps and finds its files.
struct ApplicationPaths {
    std::filesystem::path playerFolder;
    std::filesystem::path dataFolder;
};

// The composition root: creates every service, manager, variable and channel once and wires them.
class Application {
public:
    explicit Application(const ApplicationPaths& paths);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    void Step(float deltaTime) { _frameLoop.Step(deltaTime); }
    // Writes what is still unsaved; the frame loop's end-of-frame save does the same every frame.
    void Shutdown();

    FrameLoop& Frames() { return _frameLoop; }
    RoutineRunner& Routines() { return _routines; }
    Dispatcher& MainThread() { return _dispatcher; }
    Clock& CalendarClock() { return _clock; }
    RandomSource& Random() { return _random; }
    StorageService& Storage() { return _storage; }
    RemoteConfigService& RemoteConfig() { return _remoteConfig; }

private:
    Dispatcher _dispatcher;
    RoutineRunner _routines;
    FrameLoop _frameLoop{_dispatcher, _routines};
    Clock _clock;
    RandomSource _random;
    StorageService _storage;
    RemoteConfigService _remoteConfig;
};

}  // namespace tenfold
