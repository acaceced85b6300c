/*
 * Drains SDL's event queue and routes each event: size changes to the scene, mouse and touch to
 * one set of pointers, keys and window state to callbacks that may be unset. Positions are
 * converted to pixels first, because SDL reports mouse and touch in different units.
 */
#include "engine/EventPump.h"

#include <SDL.h>

namespace tenfold {
namespace {

// The mask keeps 30 bits, so the id fits an int and is at least 1: finger 0 becomes pointer 1.
int FingerPointerId(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3FFFFFFF); }

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_z:
            return Key::Z;
        case SDLK_h:
            return Key::H;
        case SDLK_n:
            return Key::N;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_F11:
            return Key::F11;
        default:
            return Key::Other;
    }
}

}  // namespace

Vector2 EventPump::MouseToPixels(int x, int y) const {
    // Mouse positions come in window units; at a ratio of 2, (100, 50) becomes pixel (200, 100).
    const float ratio = _window.PixelRatio();
    return {static_cast<float>(x) * ratio, static_cast<float>(y) * ratio};
}

void EventPump::RefreshScreen() {
    const Vector2 pixels = _window.PixelSize();
    // An empty size is skipped, so the scene keeps its last usable layout.
    if (pixels.x > 0 && pixels.y > 0) {
        const float ratio = _window.PixelRatio();
        const float top = _insetTop * ratio;
        // With a ratio of 2, insets of 40 and 20 on a 2400 pixel high screen leave a safe area
        // starting at 80 and 2280 high.
        _scene.SetScreen(pixels, {0, top, pixels.x, pixels.y - top - _insetBottom * ratio});
    }
}

void EventPump::Pump() {
    SDL_Event event;
    const Vector2 pixels = _window.PixelSize();
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                if (onQuit) {
                    onQuit();
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    RefreshScreen();
                } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    if (onExposed) {
                        onExposed();
                    }
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The release may never arrive once focus is gone, so pressed pointers are
                    // cancelled before the pause.
                    _pointers.CancelAll();
                    if (onPause) {
                        onPause();
                    }
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (onPause) {
                    onPause();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report a touch as a mouse event under this id. Skipping those keeps
                // one finger from pressing twice.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    _pointers.Press(kMousePointerId, MouseToPixels(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    _pointers.Release(kMousePointerId, MouseToPixels(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    _pointers.Move(kMousePointerId, MouseToPixels(event.motion.x, event.motion.y));
                }
                break;
            case SDL_FINGERDOWN:
                // Touch positions are fractions of the window, so 0.5 across 1080 pixels is 540.
                _pointers.Press(FingerPointerId(event.tfinger.fingerId),
                                {event.tfinger.x * pixels.x, event.tfinger.y * pixels.y});
                break;
            case SDL_FINGERMOTION:
                _pointers.Move(FingerPointerId(event.tfinger.fingerId),
                               {event.tfinger.x * pixels.x, event.tfinger.y * pixels.y});
                break;
            case SDL_FINGERUP:
                _pointers.Release(FingerPointerId(event.tfinger.fingerId),
                                  {event.tfinger.x * pixels.x, event.tfinger.y * pixels.y});
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    // Auto-repeat is ignored, so holding the key goes back once. Escape and back
                    // do not reach onKey, even when onBack is unset.
                    if (event.key.repeat == 0 && onBack) {
                        onBack();
                    }
                } else if (onKey) {
                    // Ctrl and the GUI key count as the same modifier. Repeats are passed on with
                    // a flag, leaving the choice to the listener.
                    onKey(KeyPress{KeyOf(event.key.keysym.sym), (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                                   event.key.repeat != 0});
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace tenfold
