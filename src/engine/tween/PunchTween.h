#pragma once

#include <functional>

#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

namespace tenfold {

// Knocks a value towards a direction and lets it swing back to rest: `vibrato` swings, each smaller, with the swings
// past the rest point scaled by `elasticity` (0 never passes it, 1 swings fully). Ends exactly where it began.
class PunchTween : public Tween {
public:
    PunchTween(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, Vector2 punch,
               float duration, int vibrato = 10, float elasticity = 1.0f);

protected:
    void OnBegin() override { _start = _getter(); }
    void Render(float loopTime, bool withCallbacks) override;

private:
    std::function<Vector2()> _getter;
    std::function<void(const Vector2&)> _setter;
    Vector2 _punch;
    int _vibrato;
    float _elasticity;
    Vector2 _start;
};

}  // namespace tenfold
