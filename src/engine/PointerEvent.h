#pragma once

#include "engine/Vector2.h"

namespace tenfold {

// One pointer (the mouse or a finger) as a handler sees it; positions are window pixels, y down.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
};

// What a node answers to. A node forwards to at most one handler; the router picks the topmost node under the
// pointer and walks up to the nearest node whose handler wants the event.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Return false to let a parent's handler take the press (and so the click) instead.
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the node it was pressed on, without a drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}
    // Return true to take the drag; a parent may take it when this one does not (a row inside a scroll view).
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    // Asked of the handler that took the press while the held pointer moves: whether it has gone far enough for a
    // drag. `pastRouterThreshold` is the router's own answer, a fixed count of window pixels.
    virtual bool PassesDragThreshold(const PointerEvent&, bool pastRouterThreshold) const {
        return pastRouterThreshold;
    }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace tenfold
