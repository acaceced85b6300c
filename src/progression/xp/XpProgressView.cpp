/*
 * Sets the bar on activation, then again on each XP change until deactivation drops the
 * subscription.
 */
#include "progression/xp/XpProgressView.h"

#include <algorithm>

namespace tenfold {

void XpProgressView::Activated() {
    _refs.fillView.SetFillAmount(std::max(_minFillValue, _refs.xpManager.Completion()));
    _subscription = _refs.xpManager.CurrentXpVariable().Subscribe([this] { OnXpChanged(); });
}

void XpProgressView::OnXpChanged() {
    // With a minimum of 0.12, half a level gives 0.12 + 0.88 * 0.5 = 0.56.
    const float fill = _refs.xpManager.IsNewLevelReached()
                           ? 1.0f
                           : _minFillValue + (1.0f - _minFillValue) * _refs.xpManager.Completion();
    _refs.fillView.SetFillAmount(fill);
}

}  // namespace tenfold
