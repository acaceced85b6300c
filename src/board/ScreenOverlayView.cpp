/*
 * Keeps a stretched overlay's touch blocking in step with the input lock.
 */
#include "board/ScreenOverlayView.h"

namespace tenfold {

ScreenOverlayView::ScreenOverlayView(UINode& parent, InputsHandler& inputsHandler)
    : _parent(parent), _overlay(parent.AddChild<UINode>("ScreenOverlay")), _inputsHandler(inputsHandler) {
    _overlay.Stretch();
    _subscription = _inputsHandler.Subscribe([this] { Refresh(); });
    // The lock may already be on before any change is announced.
    Refresh();
}

ScreenOverlayView::~ScreenOverlayView() {
    _subscription = {};
    _parent.DetachChild(_overlay);
}

}  // namespace tenfold
