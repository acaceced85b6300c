#pragma once

#include <functional>

#include "engine/Image.h"
#include "engine/RoutineRunner.h"

namespace tenfold {

// A bar that fills with a share of work done: a track and a fill over it, which follows the share every frame
// while the bar runs.
class UI_LoadingBar {
public:
    struct Refs {
        UINode& parent;
        RoutineRunner& routines;
        // From 0 to 1.
        std::function<float()> progress;
    };
    struct Look {
        Vector2 position;
        Vector2 size;
        Color trackColor;
        Color fillColor;
    };

    UI_LoadingBar(Refs refs, const Look& look);
    UI_LoadingBar(const UI_LoadingBar&) = delete;
    UI_LoadingBar& operator=(const UI_LoadingBar&) = delete;
    ~UI_LoadingBar();

    void Run();
    void Stop();
    bool IsRunning() const { return _refs.routines.IsRunning(_follow); }
    const Image& Fill() const { return *_fill; }

private:
    Routine FollowProgress();

    Refs _refs;
    Image* _fill = nullptr;
    RoutineHandle _follow;
};

}  // namespace tenfold
