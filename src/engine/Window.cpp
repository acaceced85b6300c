#include "engine/Window.h"

#include <SDL.h>

#include <vector>

#include "engine/Log.h"

namespace tenfold {
std::vector<Rect> Window::UsableScreens() {
    std::vector<Rect> screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable;
        // A display that cannot be read or has no usable area is left out, so the list may be
        // empty; FitPlacement then assumes a screen of its own.
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            screens.push_back({float(usable.x), float(usable.y), float(usable.w), float(usable.h)});
        }
    }
    return screens;
}

Window::Window(const WindowSettings& settings) {
    if (!_context.IsReady()) {
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    WindowPlacement place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height, false};
    if (!settings.hidden) {
        place = FitPlacement(settings.placement, UsableScreens());
    }
    _window = SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (!_window) {
        Log::Error("Window", std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    _windowed = place;
    if (place.fullScreen) {
        SetFullScreen(true);
    }
    SDL_SetWindowMinimumSize(_window, 240, 320);
    Uint32 rendererFlags = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(_window, -1, rendererFlags);
    if (!renderer) {
        Log::Warning("Window", std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error("Window", std::string("cannot make a renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::Info("Window", std::string("drawing with the ") + info.name + " renderer");
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    _backend = std::make_unique<RenderBackend>(renderer);
}

Window::~Window() {
    if (_backend) {
        // The backend's kept pictures are textures of this renderer, so they go before it does.
        SDL_Renderer* renderer = _backend->Handle();
        _backend.reset();
        SDL_DestroyRenderer(renderer);
    }
    // The window goes after the renderer that draws into it. _context is a member, so it ends
    // later still, after this body.
    if (_window) {
        SDL_DestroyWindow(_window);
    }
}

std::uint32_t Window::Id() const { return _window ? SDL_GetWindowID(_window) : 0; }

Vector2 Window::LogicalSize() const {
    int width = 0;
    int height = 0;
    if (_window) {
        SDL_GetWindowSize(_window, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Without a backend a pixel counts as a point, which makes the ratio below 1.
Vector2 Window::PixelSize() const { return _backend ? _backend->OutputSize() : LogicalSize(); }

float Window::PixelRatio() const {
    const Vector2 logical = LogicalSize();
    // 1440 pixels across 720 points give 2. A width of 0, as without a window, would otherwise
    // divide by zero.
    return logical.x > 0 ? PixelSize().x / logical.x : 1.0f;
}

bool Window::IsFullScreen() const {
    // The desktop flag is made of several bits and shares one with plain full screen, so the whole
    // mask is compared.
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::SetFullScreen(bool fullScreen) {
    if (!_window || fullScreen == IsFullScreen()) {
        return;
    }
    if (fullScreen) {
        Placement();
    }
    if (SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Window", std::string("cannot change to or from full screen: ") + SDL_GetError());
        return;
    }
    if (!fullScreen) {
        // Not every window manager puts the window back as it was.
        SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
        SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
    }
}

WindowPlacement Window::Placement() {
    if (!_window) {
        return _windowed;
    }
    const bool fullScreen = IsFullScreen();
    // In full screen or minimized, the window's current bounds are not the ones to return to, so
    // the earlier ones are kept.
    if (!fullScreen && (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) == 0) {
        SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
        SDL_GetWindowSize(_window, &_windowed.width, &_windowed.height);
    }
    _windowed.fullScreen = fullScreen;
    return _windowed;
}

}  // namespace tenfold
