#pragma once

#include <map>
#include <memory>

#include "engine/Node.h"
#include "engine/PointerEvent.h"

namespace tenfold {

class Scene;

// Turns presses, moves and releases of the mouse and of fingers into handler calls on the topmost node under the
// pointer (UI before the world). A press goes to the nearest handler that takes it, walking up from the node hit;
// a move beyond the drag threshold (the pressed handler's, or else a count of pixels) starts a drag on the nearest handler that takes one; a release over the pressed
// node without a drag is a click.
class PointerInput {
public:
    explicit PointerInput(Scene& scene) : _scene(scene) {}

    // Positions are window pixels, y down.
    void Press(int pointerId, Vector2 position);
    void Move(int pointerId, Vector2 position);
    void Release(int pointerId, Vector2 position);
    // Drops every pointer without clicks, as when the window loses focus.
    void CancelAll();

    // With multi-touch off, a finger or the mouse pressed while another pointer is held is ignored until it lifts.
    void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }
    bool MultiTouchEnabled() const { return _multiTouchEnabled; }

    // Pixels a pointer must travel before a drag starts, unless the pressed handler measures it its own way.
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

private:
    struct Pointer {
        PointerEvent event;
        Node* hit = nullptr;
        std::weak_ptr<const void> hitAlive;
        PointerHandler* pressHandler = nullptr;
        Node* pressNode = nullptr;
        std::weak_ptr<const void> pressAlive;
        PointerHandler* dragHandler = nullptr;
        std::weak_ptr<const void> dragAlive;
        bool dragging = false;
    };

    bool PassesDragThreshold(const Pointer& pointer) const;
    void TryBeginDrag(Pointer& pointer);

    Scene& _scene;
    std::map<int, Pointer> _pointers;
    float _dragThreshold = 12.0f;
    bool _multiTouchEnabled = true;
};

}  // namespace tenfold
