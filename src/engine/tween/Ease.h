#pragma once

namespace tenfold {

// How a tween's progress maps to its value. Default is what a tween gets unless told otherwise.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, InBack, Flash };

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the back eases go past their end: the classic 10 % overshoot.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased value of a linear progress t in [0, 1]. For Flash, `overshoot` is the number of flashes (rounded, at
// least one): the value runs to the end and back that many times in turn, so an odd count ends at the end value
// and an even count back at the start.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace tenfold
