#pragma once

#include <functional>

#include "engine/KeyPress.h"
#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "engine/Window.h"

namespace tenfold {

// Reads SDL's queue once per frame and hands it on: mouse and fingers to the pointer router, Escape and the
// device's back key to the back handler, the other keys to the key handler, window changes to the scene, a close
// request to the quit handler.
// Tests put synthetic SDL events on the same queue, so they travel exactly the path of real ones.
class EventPump {
public:
    EventPump(Window& window, Scene& scene, PointerInput& pointers)
        : _window(window), _scene(scene), _pointers(pointers) {}

    std::function<void()> onBack;
    std::function<void(const KeyPress&)> onKey;
    std::function<void()> onQuit;
    // The window lost focus or the app is going to the background: a phone may end it without another word.
    std::function<void()> onPause;
    // What the window showed was lost (uncovered, restored) and must be drawn again.
    std::function<void()> onExposed;

    void Pump();
    // The window's current drawable size and safe area, given to the scene.
    void RefreshScreen();
    // A desktop window has no notch; these stand for a phone's, in window points off the top and bottom edges.
    void SetSafeAreaInsets(float top, float bottom) {
        _insetTop = top;
        _insetBottom = bottom;
    }

    // The pointer id used for the mouse; fingers keep SDL's ids, offset past it.
    static constexpr int kMousePointerId = 0;

private:
    Vector2 MouseToPixels(int x, int y) const;

    Window& _window;
    Scene& _scene;
    PointerInput& _pointers;
    float _insetTop = 0.0f;
    float _insetBottom = 0.0f;
};

}  // namespace tenfold
