#include "board/BackgroundEffectView.h"

namespace tenfold {

void BackgroundEffectView::OnEnable() {
    if (_subscription == 0) {
        _subscription = _refs.effectIdVariable.Subscribe([this] { Reload(); });
    }
    Reload();
}

void BackgroundEffectView::OnDisable() {
    if (_subscription != 0) {
        _refs.effectIdVariable.Unsubscribe(_subscription);
        _subscription = 0;
    }
}

void BackgroundEffectView::Reload() { _refs.content.SetActive(_refs.effectIdVariable.Value() == _refs.id); }

}  // namespace tenfold
