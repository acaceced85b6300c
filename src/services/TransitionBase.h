#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace tenfold {

class UIBehaviour;

// How a view comes on screen and leaves it (a slide, a fade). Activate and Deactivate return the running motion,
// whose completion the view takes over (it sets the motion's OnComplete) to report being opened or closed; nullptr
// means done at once.
class TransitionBase {
public:
    virtual ~TransitionBase() = default;

    float duration = 0.3f;

    virtual std::shared_ptr<Tween> Activate(UIBehaviour& view) = 0;
    virtual std::shared_ptr<Tween> Deactivate(UIBehaviour& view) = 0;
    virtual void InstantShow(UIBehaviour& view) = 0;
    virtual void InstantHide(UIBehaviour& view) = 0;
};

}  // namespace tenfold
