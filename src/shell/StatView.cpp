/*
 * Refreshes before subscribing, since changes made while the row was inactive never reached it;
 * the empty check prevents double subscriptions.
 */
#include "shell/StatView.h"

namespace tenfold {

void StatView::Activated() {
    Refresh();
    if (_subscriptions.empty()) {
        _subscriptions.push_back(_statsSuitVariable.Subscribe([this] { Refresh(); }));
        _subscriptions.push_back(_onStatsResetEvent.Subscribe([this] { Refresh(); }));
    }
}

void StatView::Deactivated() {
    _subscriptions.clear();
}

}  // namespace tenfold
