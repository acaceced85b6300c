/*
 * Turns linear progress into eased progress with closed-form curves that keep no state, so a tween
 * can ask for any time in any order, forwards or backwards.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tenfold {

float Evaluate(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutSine:
            return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) * 0.5f;
        // u runs from -1 to 0, so the curve starts at 0 and ends at 1, rising above 1 on the way.
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InBack:
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::Flash: {
            const int flashes = std::max(1, static_cast<int>(std::lround(overshoot)));
            if (t <= 0.0f) {
                return 0.0f;
            }
            const float scaled = t * static_cast<float>(flashes);
            // With two flashes, t = 0.75 gives scaled 1.5, step 2 and within 0.5, halfway back. At
            // t = 0.5 the ceiling keeps step at 1, so the peak is exactly 1.
            const int step = std::max(1, static_cast<int>(std::ceil(scaled)));
            const float within = scaled - static_cast<float>(step - 1);
            return step % 2 == 1 ? within : 1.0f - within;
        }
    }
    return t;
}

}  // namespace tenfold
