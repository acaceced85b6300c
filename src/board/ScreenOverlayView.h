#pragma once

#include "engine/UINode.h"
#include "flow/InputsHandler.h"

namespace tenfold {

// A clear layer over the whole board screen that swallows every touch while the input is locked (the deal, the
// wand's flight, the end of a game), so no card or button below it answers.
class ScreenOverlayView {
public:
    ScreenOverlayView(UINode& parent, InputsHandler& inputsHandler);
    ScreenOverlayView(const ScreenOverlayView&) = delete;
    ScreenOverlayView& operator=(const ScreenOverlayView&) = delete;
    ~ScreenOverlayView();

    bool IsBlocking() const { return _overlay.RaycastTarget(); }
    void Refresh() { _overlay.SetRaycastTarget(_inputsHandler.IsInputsLocked()); }

private:
    UINode& _parent;
    UINode& _overlay;
    InputsHandler& _inputsHandler;
    InputsHandler::Subscription _subscription;
};

}  // namespace tenfold
