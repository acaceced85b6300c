#include "progression/rewards/UI_CollectableTargetPoint.h"

namespace tenfold {

UI_CollectableTargetPoint::UI_CollectableTargetPoint(const Refs& refs) : _refs(refs) {
    _activeListener = _refs.point.AddActiveListener([this](bool active) {
        _refs.routines.Kill(_write);
        if (active) {
            // Where it is now, and again once its screen has moved into place.
            WritePosition();
            _write = _refs.routines.CallAfter(_refs.transitionTime + kSettleDelay, [this] { WritePosition(); });
        }
    });
}

UI_CollectableTargetPoint::~UI_CollectableTargetPoint() {
    _refs.point.RemoveActiveListener(_activeListener);
    _refs.routines.Kill(_write);
}

}  // namespace tenfold
