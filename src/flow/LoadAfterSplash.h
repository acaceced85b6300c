#pragma once

#include <functional>

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/RoutineRunner.h"

namespace tenfold {

// The first picture of a run: the game's name on the table, on top of the whole UI, while the main scene is made.
// A moment after it first shows, the main scene is loaded in one go and the splash goes away. Work that readies the
// main scene runs in a frame of that moment, once the splash is on screen, so the wait hides it.
class LoadAfterSplash {
public:
    struct Refs {
        UINode& canvas;
        FontLibrary& fonts;
        RoutineRunner& routines;
        std::function<void()> loadMainScene;
        // May be empty; when the splash is cut short the main scene must do without it.
        std::function<void()> prepareMainScene;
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
    Routine Prepare();

    Refs _refs;
    Image* _splash = nullptr;
    RoutineHandle _routine;
    RoutineHandle _preparation;
    bool _loaded = false;
};

}  // namespace tenfold
