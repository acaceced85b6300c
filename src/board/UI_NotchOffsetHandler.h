#pragma once

#include <cstdint>

#include "engine/Canvas.h"
#include "engine/UINode.h"

namespace tenfold {

// Pushes a top-anchored bar down below a notch: on a screen without one by exactly `_offset.y`, and by less the
// more of the screen the notch already takes, never by a negative amount. Applies whenever the bar becomes active.
class UI_NotchOffsetHandler {
public:
    UI_NotchOffsetHandler(UINode& rect, Vector2 offset);
    UI_NotchOffsetHandler(const UI_NotchOffsetHandler&) = delete;
    UI_NotchOffsetHandler& operator=(const UI_NotchOffsetHandler&) = delete;
    ~UI_NotchOffsetHandler();

    void Apply();

    Vector2 _offset;

private:
    const Canvas* FindCanvas();

    UINode& _rt;
    const Canvas* _canvas = nullptr;
    Vector2 _startValue;
    std::uint64_t _activeListener = 0;
};

}  // namespace tenfold
