#include "engine/WindowPlacement.h"

#include <algorithm>

namespace tenfold {
namespace {

constexpr int kMinimumWidth = 240;
constexpr int kMinimumHeight = 320;
// The share of the screen's height a first window takes, and the portrait shape it keeps.
constexpr float kShareOfHeight = 0.9f;
constexpr float kWidthOverHeight = 9.0f / 16.0f;
// How much of the window's title strip must lie on a screen for the player to reach it and drag it back.
constexpr float kGrip = 80.0f;

bool Reachable(const WindowPlacement& placement, const Rect& screen) {
    const Rect strip{float(placement.x), float(placement.y), float(placement.width), kGrip};
    const Rect shared = strip.Intersection(screen);
    return shared.width >= kGrip && shared.height > 0 && placement.width <= screen.width &&
           placement.height <= screen.height;
}

}  // namespace

WindowPlacement FitPlacement(const std::optional<WindowPlacement>& stored, const std::vector<Rect>& screens) {
    if (stored && stored->width >= kMinimumWidth && stored->height >= kMinimumHeight) {
        for (const Rect& screen : screens) {
            if (Reachable(*stored, screen)) {
                return *stored;
            }
        }
    }
    const Rect screen = screens.empty() ? Rect{0, 0, 720, 1280} : screens.front();
    int height = std::max(kMinimumHeight, static_cast<int>(screen.height * kShareOfHeight));
    int width = static_cast<int>(float(height) * kWidthOverHeight);
    if (width > screen.width) {
        width = std::max(kMinimumWidth, static_cast<int>(screen.width));
        height = std::max(kMinimumHeight, static_cast<int>(float(width) / kWidthOverHeight));
    }
    return {static_cast<int>(screen.x + (screen.width - float(width)) / 2),
            static_cast<int>(screen.y + (screen.height - float(height)) / 2), width, height,
            stored && stored->fullScreen};
}

}  // namespace tenfold
