#pragma once

#include <memory>
#include <string>

#include "engine/RenderBackend.h"
#include "engine/MediaLibrarySession.h"
#include "engine/Vector2.h"

struct SDL_Window;

namespace tenfold {

struct WindowSettings {
    std::string title = "Tenfold";
    // Logical size in points: a portrait phone.
    int width = 720;
    int height = 1280;
    bool hidden = false;
    bool vsync = true;
};

// The game's window and its renderer: resizable, high-DPI aware. A window that cannot open leaves IsOpen false and
// logs why; the caller decides whether to go on headless or to stop.
class Window {
public:
    explicit Window(const WindowSettings& settings);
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

private:
    MediaLibrarySession _context;
    SDL_Window* _window = nullptr;
    std::unique_ptr<RenderBackend> _backend;
};

}  // namespace tenfold
