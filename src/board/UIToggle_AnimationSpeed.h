#pragma once

#include <cstdint>

#include "engine/RoutineRunner.h"
#include "engine/Toggle.h"
#include "framework/Variables.h"

namespace tenfold {

// One choice of how fast automatic play runs. Each toggle carries a speed; the one whose speed is the current one
// shows itself on in its first frame, and switching a toggle on makes its speed the current one.
class UIToggle_AnimationSpeed {
public:
    struct Refs {
        RoutineRunner& routines;
        FloatVariable& currentAnimationSpeedVariable;
        Toggle& toggle;
    };

    explicit UIToggle_AnimationSpeed(Refs refs, float animationSpeed = 1.0f);
    UIToggle_AnimationSpeed(const UIToggle_AnimationSpeed&) = delete;
    UIToggle_AnimationSpeed& operator=(const UIToggle_AnimationSpeed&) = delete;
    ~UIToggle_AnimationSpeed();

private:
    void Start();
    void OnValueChanged();

    RoutineRunner& _routines;
    FloatVariable& _currentAnimationSpeedVariable;
    float _animationSpeed;
    Toggle& _toggle;
    std::uint64_t _valueChangedListener = 0;
    RoutineHandle _firstFrame;
};

}  // namespace tenfold
