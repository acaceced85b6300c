#pragma once

#include <functional>

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/RoutineRunner.h"

namespace tenfold {

// The first picture of a run: the game's name on the table, on top of the whole UI, while the main scene is made.
// A moment after it first shows, and once what the main scene needs made ahead is ready (work done off the main
// thread meanwhile), the main scene is loaded in one go and the splash goes away.
class LoadAfterSplash {
public:
    struct Refs {
        UINode& canvas;
        FontLibrary& fonts;
        RoutineRunner& routines;
        std::function<void()> loadMainScene;
        // May be empty: nothing to wait for.
        std::function<bool()> isMainSceneReady;
    };

    static constexpr float SplashDuration = 0.1f;

    explicit LoadAfterSplash(Refs refs);
    LoadAfterSplash(const LoadAfterSplash&) = delete;
    LoadAfterSplash& operator=(const LoadAfterSplash&) = delete;
    ~LoadAfterSplash();

    bool IsShowing() const { return _splash != nullptr; }
    bool IsMainSceneLoaded() const { return _loaded; }

private:
    void Build();
    Routine Load();

    Refs _refs;
    Image* _splash = nullptr;
    RoutineHandle _routine;
    bool _loaded = false;
};

}  // namespace tenfold
