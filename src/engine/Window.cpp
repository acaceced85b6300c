#include "engine/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"

namespace tenfold {
namespace {

constexpr const char* kOwner = "Window";

}  // namespace

Window::Window(const WindowSettings& settings) {
    if (!_context.IsReady()) {
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    int width = settings.width;
    int height = settings.height;
    SDL_Rect usable;
    if (!settings.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (width > usable.w || height > usable.h)) {
        // A phone-shaped window taller than a laptop's screen keeps its shape and fits the screen instead.
        const double fit = std::min(double(usable.w) / width, double(usable.h) / height);
        width = static_cast<int>(width * fit);
        height = static_cast<int>(height * fit);
    }
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags);
    if (!_window) {
        Log::Error(kOwner, std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(_window, 240, 320);
    Uint32 rendererFlags = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(_window, -1, rendererFlags);
    if (!renderer) {
        Log::Warning(kOwner, std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(kOwner, std::string("cannot make a renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::Info(kOwner, std::string("drawing with the ") + info.name + " renderer");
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

Vector2 Window::PixelSize() const { return _backend ? _backend->OutputSize() : LogicalSize(); }

float Window::PixelRatio() const {
    const Vector2 logical = LogicalSize();
    return logical.x > 0 ? PixelSize().x / logical.x : 1.0f;
}

}  // namespace tenfold
