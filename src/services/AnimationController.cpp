#include "services/AnimationController.h"

namespace tenfold {

std::shared_ptr<Tween> AnimationController::Play() {
    Stop();
    if (_build) {
        _running = _build(_tweens, _target);
    }
    return _running;
}

std::shared_ptr<Tween> AnimationController::PlayButton() {
    Stop();
    _running = _tweens.PunchScale(_target, {-0.08f, -0.08f}, 0.25f, 4, 0.6f);
    return _running;
}

void AnimationController::Stop() {
    if (_running) {
        // Back to rest, so a stopped bounce never leaves the view squashed.
        _running->Complete();
        _running->Kill();
        _running.reset();
    }
}

}  // namespace tenfold
