/*
 * Writes the version label and, on a QA device, counts quick taps that open a popup.
 */
#include "shell/menu/UI_VersionView.h"

#include "engine/Log.h"

namespace tenfold {

UI_VersionView::UI_VersionView(const Refs& refs)
    : ButtonElement(refs.button), _refs(refs), _isQADevice(refs.gamesManager.IsQADevice()) {
    _refs.button.SetInteractable(_isQADevice);
    RefreshText();
}

void UI_VersionView::RefreshText() {
    _refs.textView.SetText(_refs.localizationSystem.Localize("version") + ": " + _refs.versionText);
}

void UI_VersionView::OnButtonClick() {
    ButtonElement::OnButtonClick();
    if (!_isQADevice) {
        return;
    }
    const double now = _refs.now();
    // Each tap is measured from the one before, not from the first: taps at 0, 0.9, 1.8, 2.7 and
    // 3.6 seconds open the popup, while a gap of 1.1 starts again at one.
    const bool quick = _countOfClicks > 0 && now - _lastClickButton <= kMaxSecondsBetweenClicks;
    _countOfClicks = quick ? _countOfClicks + 1 : 1;
    _lastClickButton = now;
    if (_countOfClicks < kClicksToOpen) {
        return;
    }
    _countOfClicks = 0;
    _refs.activeState.Activate();
    Log::Info("UI_VersionView", "debug popup opened");
    if (_refs.logAdminPanelOpen) {
        _refs.logAdminPanelOpen();
    }
}

}  // namespace tenfold
