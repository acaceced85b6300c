/*
 * Follows each held pointer from press to release in a map keyed by its id. A press records the
 * node hit and the handler that accepted it; a move may start a drag, whose handler can be a
 * different one; a release ends the drag, then the press, and then may make a click. Handlers may
 * destroy nodes, so each stored raw pointer is paired with a weak lifetime that is checked before
 * use.
 */
#include "engine/PointerInput.h"

#include "engine/Scene.h"

namespace tenfold {
namespace {

bool IsSelfOrAncestor(const Node* ancestor, const Node* node) {
    for (const Node* up = node; up; up = up->Parent()) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

void PointerInput::Press(int pointerId, Vector2 position) {
    // An id that is still held is released first, so its handlers get their closing calls before
    // the entry is replaced.
    if (_pointers.contains(pointerId)) {
        Release(pointerId, position);
    }
    if (!_multiTouchEnabled && !_pointers.empty()) {
        return;
    }
    Pointer pointer;
    pointer.event = PointerEvent{pointerId, position, position, {}};
    pointer.hit = _scene.Pick(position);
    if (pointer.hit) {
        pointer.hitAlive = pointer.hit->Lifetime();
    }
    for (Node* node = pointer.hit; node; node = node->Parent()) {
        PointerHandler* handler = node->GetPointerHandler();
        if (handler && handler->OnPointerDown(pointer.event)) {
            pointer.pressHandler = handler;
            pointer.pressNode = node;
            pointer.pressAlive = node->Lifetime();
            break;
        }
    }
    // Stored even when nothing was hit, so that it still keeps other pointers out while
    // multi-touch is off.
    _pointers[pointerId] = pointer;
}

void PointerInput::Move(int pointerId, Vector2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) {
        return;
    }
    Pointer& pointer = it->second;
    pointer.event.delta = position - pointer.event.position;
    pointer.event.position = position;
    if (!pointer.dragging && PassesDragThreshold(pointer)) {
        TryBeginDrag(pointer);
    }
    // The move that starts a drag also delivers its first OnDrag, with only that move's delta and
    // not the whole way from the press.
    if (pointer.dragging && !pointer.dragAlive.expired()) {
        pointer.dragHandler->OnDrag(pointer.event);
    }
}

bool PointerInput::PassesDragThreshold(const Pointer& pointer) const {
    const bool pastRouterThreshold =
        Vector2::Distance(pointer.event.position, pointer.event.pressPosition) >= _dragThreshold;
    if (!pointer.pressHandler || pointer.pressAlive.expired()) {
        return pastRouterThreshold;
    }
    return pointer.pressHandler->PassesDragThreshold(pointer.event, pastRouterThreshold);
}

void PointerInput::TryBeginDrag(Pointer& pointer) {
    // A lifetime that was never set also counts as expired, so a press on empty space starts no
    // drag.
    if (pointer.hitAlive.expired()) {
        return;
    }
    // The walk starts at the node hit, not at the one that took the press, so a child that refused
    // the press can still take the drag.
    for (Node* node = pointer.hit; node; node = node->Parent()) {
        PointerHandler* handler = node->GetPointerHandler();
        if (handler && handler->OnBeginDrag(pointer.event)) {
            pointer.dragHandler = handler;
            pointer.dragAlive = node->Lifetime();
            pointer.dragging = true;
            return;
        }
    }
}

void PointerInput::Release(int pointerId, Vector2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) {
        return;
    }
    // Copied out and erased before any handler runs, so a handler that calls back into this class
    // no longer finds the pointer held.
    Pointer pointer = it->second;
    _pointers.erase(it);
    pointer.event.delta = position - pointer.event.position;
    pointer.event.position = position;
    if (pointer.dragging && !pointer.dragAlive.expired()) {
        pointer.dragHandler->OnEndDrag(pointer.event);
    }
    if (!pointer.pressHandler || pointer.pressAlive.expired()) {
        return;
    }
    pointer.pressHandler->OnPointerUp(pointer.event);
    // OnPointerUp may have destroyed the node, so its lifetime is checked a second time.
    if (pointer.dragging || pointer.pressAlive.expired()) {
        return;
    }
    const Node* releasedOn = _scene.Pick(position);
    // Releasing over a descendant counts too: a button pressed on its edge and released over its
    // label is clicked.
    if (IsSelfOrAncestor(pointer.pressNode, releasedOn)) {
        pointer.pressHandler->OnPointerClick(pointer.event);
    }
}

void PointerInput::CancelAll() {
    for (auto& [id, pointer] : _pointers) {
        if (pointer.dragging && !pointer.dragAlive.expired()) {
            pointer.dragHandler->OnEndDrag(pointer.event);
        }
        if (pointer.pressHandler && !pointer.pressAlive.expired()) {
            pointer.pressHandler->OnPointerUp(pointer.event);
        }
    }
    _pointers.clear();
}

}  // namespace tenfold
