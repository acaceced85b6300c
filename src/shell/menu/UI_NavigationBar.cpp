/*
 * Offers the themes button as a shared reference while active, and moves the bar between its own
 * parent and the top layer. _normalParent is both the way back and the sign of being raised, so it
 * is set only between the two moves.
 */
#include "shell/menu/UI_NavigationBar.h"

namespace tenfold {

UI_NavigationBar::UI_NavigationBar(const Refs& refs) : UIBehaviour_Component(refs.owner), _refs(refs) {}

void UI_NavigationBar::Activated() {
    _refs.themesButtonReference.SetReference(&_refs.themesButtonView);
    _subscriptions.push_back(_refs.onPlayThemeAnimationEvent.Subscribe([this] { RaiseAboveLayers(); }));
    _subscriptions.push_back(_refs.uiSystem.onStateChanged.Subscribe([this](UIStateBase*, bool) { ReturnToLayer(); }));
}

void UI_NavigationBar::Deactivated() {
    _subscriptions.clear();
    // The subscription that would bring the bar back has just been dropped.
    ReturnToLayer();
    // Another view may have set the reference since, and its entry must stay.
    if (_refs.themesButtonReference.objectReference == &_refs.themesButtonView) {
        _refs.themesButtonReference.SetReference(nullptr);
    }
}

void UI_NavigationBar::RaiseAboveLayers() {
    if (IsRaised() || !_refs.canvas.Parent()) {
        return;
    }
    _normalParent = _refs.canvas.Parent();
    _refs.topLayer.AdoptChild(_normalParent->DetachChild(_refs.canvas));
}

void UI_NavigationBar::ReturnToLayer() {
    if (!IsRaised()) {
        return;
    }
    _normalParent->AdoptChild(_refs.topLayer.DetachChild(_refs.canvas));
    _normalParent = nullptr;
}

}  // namespace tenfold
