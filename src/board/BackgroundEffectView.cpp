/*
 * Switches one effect's content on or off by comparing ids, at every notification and on enabling,
 * which catches up missed changes.
 */
#include "board/BackgroundEffectView.h"

namespace tenfold {

void BackgroundEffectView::OnEnable() {
    if (!_subscription.IsSubscribed()) {
        _subscription = _refs.effectIdVariable.Subscribe([this] { Reload(); });
    }
    Reload();
}

void BackgroundEffectView::OnDisable() {
    _subscription.Reset();
}

void BackgroundEffectView::Reload() { _refs.content.SetActive(_refs.effectIdVariable.Value() == _refs.id); }

}  // namespace tenfold
