#pragma once

#include "engine/FrameLoop.h"
#include "engine/PointerInput.h"
#include "services/UI_LoadingBar.h"

namespace tenfold {

// The loading screen's bar. The game is played with one finger at a steady frame rate, so before the bar starts
// following the loads it turns multi-touch off and asks the loop for its frame rate.
class QuillonLoadingBar {
public:
    struct Refs {
        PointerInput& pointerInput;
        FrameLoop& frameLoop;
        UI_LoadingBar& loadingBar;
    };

    static constexpr int TargetFrameRate = 60;

    explicit QuillonLoadingBar(const Refs& refs) : _refs(refs) {}

    void Run();
    void Stop() { _refs.loadingBar.Stop(); }

private:
    Refs _refs;
};

}  // namespace tenfold
