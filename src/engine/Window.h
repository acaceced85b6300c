#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/RenderBackend.h"
#include "engine/MediaLibrarySession.h"
#include "engine/Vector2.h"
#include "engine/WindowPlacement.h"

struct SDL_Window;

namespace tenfold {

struct WindowSettings {
    std::string title = "Tenfold";
    // Logical size in points of a hidden window (a test's): a portrait phone. A shown one opens where the player
    // left it, or fits the screen.
    int width = 720;
    int height = 1280;
    bool hidden = false;
    bool vsync = true;
    std::optional<WindowPlacement> placement;
};

// The game's window and its renderer: resizable, high-DPI aware. A window that cannot open leaves IsOpen false and
// logs why; the caller decides whether to go on headless or to stop.
class Window {
public:
    explicit Window(const WindowSettings& settings);
    // The usable part of each of the machine's screens (without task bars), the main one first, in points.
    static std::vector<Rect> UsableScreens();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool IsOpen() const { return _backend != nullptr; }
    SDL_Window* Handle() const { return _window; }
    RenderBackend& Backend() { return *_backend; }
    std::uint32_t Id() const;

    // Size in points, the unit of mouse and touch positions.
    Vector2 LogicalSize() const;
    // Size of what the renderer draws, in pixels (larger than the logical size on a high-density screen).
    Vector2 PixelSize() const;
    // Pixels per point.
    float PixelRatio() const;

    bool IsFullScreen() const;
    // Full screen at the desktop's own resolution, or back to the window as it was.
    void SetFullScreen(bool fullScreen);
    // Where the window is now; while it fills the screen, the window it goes back to.
    WindowPlacement Placement();

private:
    MediaLibrarySession _context;
    SDL_Window* _window = nullptr;
    std::unique_ptr<RenderBackend> _backend;
    WindowPlacement _windowed;
};

}  // namespace tenfold
