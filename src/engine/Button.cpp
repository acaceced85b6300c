/*
 * Turns pointer events into a held state and clicks. A press sets the held flag, which drawing
 * reads for both the grey tint and the shrink; release or deactivation clears it. A click checks
 * interactability again, since it can change after the press.
 */
#include "engine/Button.h"

namespace tenfold {

Button::Button(std::string name) : Image(std::move(name)) {
    SetRaycastTarget(true);
    SetPointerHandler(this);
}

bool Button::IsInteractableInHierarchy() const {
    if (!_interactable) {
        return false;
    }
    for (const Node* node = this; node; node = node->Parent()) {
        if (const CanvasGroup* group = node->Group(); group && !group->interactable) {
            return false;
        }
    }
    return true;
}

bool Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractableInHierarchy()) {
        // It still stops the pointer, so what lies under a disabled button is not pressed through it.
        return true;
    }
    _held = true;
    return true;
}

void Button::OnPointerUp(const PointerEvent&) { _held = false; }

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractableInHierarchy()) {
        onClick.Invoke();
    }
}

void Button::Draw(RenderBackend& backend, const DrawState& state) const {
    DrawTinted(backend, state, _held ? Color{0.9f, 0.9f, 0.9f, 1.0f} : Color::White());
}

Affine2D Button::PresentationMatrix() const {
    if (!_held) {
        return {};
    }
    const Vector2 center = LocalRect().Center();
    // Read right to left: the centre moves to the origin, the image shrinks there, then it moves
    // back. At 0.95 a point 100 units from the centre is drawn at 95.
    return Affine2D::Translation(center) * Affine2D::Scaling({_pressedScale, _pressedScale}) *
           Affine2D::Translation(-center);
}

void Button::OnActiveChanged(bool activeInHierarchy) {
    if (!activeInHierarchy) {
        _held = false;
    }
}

}  // namespace tenfold
