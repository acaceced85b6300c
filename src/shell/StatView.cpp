#include "shell/StatView.h"

namespace tenfold {

void StatView::Activated() {
    Refresh();
    if (_suitSubscription == 0) {
        _suitSubscription = _statsSuitVariable.Subscribe([this] { Refresh(); });
        _resetSubscription = _onStatsResetEvent.Subscribe([this] { Refresh(); });
    }
}

void StatView::Deactivated() {
    if (_suitSubscription != 0) {
        _statsSuitVariable.Unsubscribe(_suitSubscription);
        _onStatsResetEvent.Unsubscribe(_resetSubscription);
        _suitSubscription = _resetSubscription = 0;
    }
}

}  // namespace tenfold
