#pragma once

#include "engine/UINode.h"
#include "flow/InputsHandler.h"

namespace tenfold {

// A clear layer over the whole board screen that swallows every touch while the input is locked (the deal, the
// wand's flight, the end of a game), so no card or button below it answers. It asks the lock when a touch comes
// rather than keeping a copy of it, which would follow the lock a frame late and swallow the first touch after.
class ScreenOverlayView {
public:
    ScreenOverlayView(UINode& parent, const InputsHandler& inputsHandler);
    ScreenOverlayView(const ScreenOverlayView&) = delete;
    ScreenOverlayView& operator=(const ScreenOverlayView&) = delete;
    ~ScreenOverlayView();

private:
    class Layer : public UINode {
    public:
        explicit Layer(const InputsHandler& inputsHandler) : UINode("ScreenOverlay"), _inputsHandler(inputsHandler) {}
        bool HitTest(Vector2 localPoint) const override {
            return _inputsHandler.IsInputsLocked() && UINode::HitTest(localPoint);
        }

    private:
        const InputsHandler& _inputsHandler;
    };

    UINode& _parent;
    Layer& _overlay;
};

}  // namespace tenfold
