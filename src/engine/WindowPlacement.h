#pragma once

#include <optional>
#include <vector>

#include "engine/Rect.h"

namespace tenfold {

// Where the desktop window stands and how large it is, in screen points, as the player left it.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    constexpr bool operator==(const WindowPlacement&) const = default;
};

// The place a window opens at: the stored one while it still fits a screen the machine has (a screen may have gone
// since, or the stored text may be nonsense), otherwise a portrait window of the reference shape, most of the first
// screen's height, centred on it. `screens` are the usable areas of the machine's screens, the first one the main one.
WindowPlacement FitPlacement(const std::optional<WindowPlacement>& stored, const std::vector<Rect>& screens);

}  // namespace tenfold
