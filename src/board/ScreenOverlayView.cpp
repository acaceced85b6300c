/*
 * Adds the touch-swallowing layer to the parent, stretched and open to raycasts, and detaches it
 * again on destruction.
 */
#include "board/ScreenOverlayView.h"

namespace tenfold {

ScreenOverlayView::ScreenOverlayView(UINode& parent, const InputsHandler& inputsHandler)
    : _parent(parent), _overlay(parent.AddChild<Layer>(inputsHandler)) {
    _overlay.Stretch();
    _overlay.SetRaycastTarget(true);
}

ScreenOverlayView::~ScreenOverlayView() { _parent.DetachChild(_overlay); }

}  // namespace tenfold
