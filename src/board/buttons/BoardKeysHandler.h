#pragma once

#include <functional>

#include "board/StockView.h"
#include "engine/Button.h"
#include "engine/KeyPress.h"
#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "framework/Event.h"
#include "rules/IInputLock.h"
#include "services/UIState.h"
#include "services/UISystem.h"

namespace tenfold {

// The keys a desktop player reaches for on the board: Ctrl+Z undo, H hint, Space a deal from the stock, N a new deal.
// A key taps its button (or the stock) where it lies on the screen, through the pointer's own path, so it does
// exactly what the tap does, costs and locks included, and nothing at all when something covers the button. Only the
// new deal has no button on the board: it asks what the menu's new deal asks. No key acts unless the board is the
// screen in front and the input is free.
class BoardKeysHandler {
public:
    struct Refs {
        Event<const KeyPress&>& onKeyPressedEvent;
        Scene& scene;
        PointerInput& pointers;
        const UISystem& uiSystem;
        const UIStateBase& gameState;
        const IInputLock& inputLock;
        const Button& undo;
        const Button& hint;
        const StockView& stock;
        std::function<void()> onNewDeal;
    };

    explicit BoardKeysHandler(Refs refs) : _refs(std::move(refs)) {}

    void OnEnable();
    void OnDisable() { _subscription.Reset(); }

    void OnKeyPressed(const KeyPress& key);

    // The pointer the keys tap with, apart from the mouse's and the fingers'.
    static constexpr int kKeysPointerId = -1;

private:
    bool BoardInFront() const;
    // Presses and releases at the button's centre when the button is what lies on top there.
    void TapButton(const Button& button);
    void TapStock();
    void Tap(Vector2 screen);

    Refs _refs;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
