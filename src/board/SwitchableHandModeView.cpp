#include "board/SwitchableHandModeView.h"

#include <cmath>

#include "engine/UINode.h"

namespace tenfold {
SwitchableHandModeView::SwitchableHandModeView(Refs refs, bool setAnchorPosition, Align align)
    : _refs(refs), _setAnchorPosition(setAnchorPosition), _align(align) {
    _activeListener = _refs.target.AddActiveListener([this](bool active) { active ? OnEnable() : OnDisable(); });
    if (_refs.target.ActiveInHierarchy()) {
        OnEnable();
    }
}

SwitchableHandModeView::~SwitchableHandModeView() {
    OnDisable();
    _refs.target.RemoveActiveListener(_activeListener);
}

void SwitchableHandModeView::OnEnable() {
    if (!_subscription.IsSubscribed()) {
        // The variable's listeners are handed to the dispatcher, so this runs after the write, never inside it.
        _subscription = _refs.rightHandedModeVariable.Subscribe([this] { ReloadBoardForHand(); });
    }
    // At once as well, so an object that missed a change while inactive is never drawn with the old mirror.
    ReloadBoardForHand();
    _refs.routines.Kill(_pending);
    _pending = _refs.routines.Start(NextFrameThen([this] { ReloadBoardForHand(); }));
}

void SwitchableHandModeView::OnDisable() {
    _refs.routines.Kill(_pending);
    _subscription.Reset();
}

void SwitchableHandModeView::ReloadBoardForHand() {
    if (_suspended) {
        return;
    }
    const float sign = Sign();
    const Vector2 scale = _refs.target.LocalScale();
    const bool turns = scale.x != 0.0f && std::signbit(scale.x) != std::signbit(sign);
    if (turns && _beforeReload) {
        _beforeReload();
    }
    _refs.target.SetLocalScale({sign * std::abs(scale.x), scale.y});
    if (!_setAnchorPosition) {
        return;
    }
    if (auto* rectangle = dynamic_cast<UINode*>(&_refs.target)) {
        const Vector2 anchored = rectangle->AnchoredPosition();
        rectangle->SetAnchoredPosition({sign * std::abs(anchored.x) * float(static_cast<int>(_align)), anchored.y});
    }
}

}  // namespace tenfold
