/*
 * Adds a fading sine wave to the value captured when the tween begins.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tenfold {

PunchTween::PunchTween(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, Vector2 punch,
                       float duration, int vibrato, float elasticity)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _vibrato(std::max(1, vibrato)),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {
    SetDuration(duration);
    SetEase(Ease::Linear);
}

void PunchTween::Render(float loopTime, bool) {
    const float t = Duration() > 0.0f ? EaseValue(loopTime / Duration()) : 1.0f;
    // Each unit of vibrato is half a sine wave: with 10, t = 0.05 gives a swing of 1 and a decay
    // of 0.95.
    float swing = std::sin(t * std::numbers::pi_v<float> * static_cast<float>(_vibrato));
    if (swing < 0.0f) {
        swing *= _elasticity;
    }
    const float decay = 1.0f - t;
    // Writing the start itself avoids the small remainder a float sine leaves at the end.
    _setter(t >= 1.0f ? _start : _start + _punch * (swing * decay));
}

}  // namespace tenfold
