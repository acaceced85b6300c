#pragma once

#include "engine/ButtonClickedEvent.h"
#include "engine/Image.h"
#include "engine/PointerEvent.h"

namespace tenfold {

// A clickable image. It dips while held, and clicks when released over itself without a drag.
class Button : public Image, public PointerHandler {
public:
    explicit Button(std::string name = {});

    ButtonClickedEvent onClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own flag and those of every group above it.
    bool IsInteractableInHierarchy() const;
    bool IsHeld() const { return _held; }
    // The scale it shrinks to while held.
    void SetPressedScale(float scale) { _pressedScale = scale; }

    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Draw(RenderBackend& backend, const DrawState& state) const override;
    Affine2D PresentationMatrix() const override;
    bool HasPresentationMatrix() const override { return _held; }

protected:
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    bool _interactable = true;
    bool _held = false;
    float _pressedScale = 0.95f;
};

}  // namespace tenfold
