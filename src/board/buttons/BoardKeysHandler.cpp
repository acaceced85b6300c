/*
 * Turns key presses into taps at screen points, handed to the pointer input as a press and a
 * release. A key first passes the repeat and board checks, then picks its target, and the tap goes
 * out only if a pick at that point shows the target uncovered. The new-deal key calls its callback
 * directly.
 */
#include "board/buttons/BoardKeysHandler.h"

namespace tenfold {

void BoardKeysHandler::OnEnable() {
    _subscription = _refs.onKeyPressedEvent.Subscribe([this](const KeyPress& key) { OnKeyPressed(key); });
}

void BoardKeysHandler::OnKeyPressed(const KeyPress& key) {
    // A held key does not run the same action again and again.
    if (key.repeat || !BoardInFront()) {
        return;
    }
    // The modifier splits the keys: undo needs it, and the others are ignored while it is held.
    switch (key.key) {
        case Key::Z:
            if (key.command) {
                TapButton(_refs.undo);
            }
            break;
        case Key::H:
            if (!key.command) {
                TapButton(_refs.hint);
            }
            break;
        case Key::Space:
            if (!key.command) {
                TapStock();
            }
            break;
        case Key::N:
            if (!key.command && _refs.onNewDeal) {
                _refs.onNewDeal();
            }
            break;
        default:
            break;
    }
}

bool BoardKeysHandler::BoardInFront() const {
    return _refs.uiSystem.CurrentState() == &_refs.gameState && !_refs.inputLock.IsInputsLocked();
}

void BoardKeysHandler::TapButton(const Button& button) {
    const Vector2 centre = _refs.scene.NodeToScreen(button).Apply(button.LocalRect().Center());
    // The pick may return a child of the button, such as its label, so the parents are searched
    // too.
    for (const Node* hit = _refs.scene.PickUI(centre); hit; hit = hit->Parent()) {
        if (hit == &button) {
            Tap(centre);
            return;
        }
    }
}

void BoardKeysHandler::TapStock() {
    const Vector2 pile = _refs.scene.NodeToScreen(_refs.stock.GetLatestContainer()).Apply({0, 0});
    // Nothing of the screen's layer may lie over the stock: no bar, popup or lock.
    if (_refs.scene.PickUI(pile) == nullptr) {
        Tap(pile);
    }
}

void BoardKeysHandler::Tap(Vector2 screen) {
    _refs.pointers.Press(kKeysPointerId, screen);
    _refs.pointers.Release(kKeysPointerId, screen);
}

}  // namespace tenfold
