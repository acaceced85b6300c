#include "board/UIToggle_AnimationSpeed.h"

namespace tenfold {
namespace {

// The toggle's first frame is the first one it is on screen in: a settings screen built hidden reads the speed
// when it first opens, not when it is built.
Routine WhenFirstShown(Toggle& toggle, std::function<void()> start) {
    co_await WaitUntil{[&toggle] { return toggle.ActiveInHierarchy(); }};
    start();
}

}  // namespace

UIToggle_AnimationSpeed::UIToggle_AnimationSpeed(Refs refs, float animationSpeed)
    : _routines(refs.routines),
      _currentAnimationSpeedVariable(refs.currentAnimationSpeedVariable),
      _animationSpeed(animationSpeed),
      _toggle(refs.toggle) {
    _valueChangedListener = _toggle.onValueChanged.AddListener([this] { OnValueChanged(); });
    _firstFrame = _routines.Start(WhenFirstShown(_toggle, [this] { Start(); }));
}

UIToggle_AnimationSpeed::~UIToggle_AnimationSpeed() {
    _routines.Kill(_firstFrame);
    _toggle.onValueChanged.RemoveListener(_valueChangedListener);
}

void UIToggle_AnimationSpeed::Start() {
    if (_currentAnimationSpeedVariable.Value() == _animationSpeed) {
        _toggle.SetIsOn(true);
    }
}

void UIToggle_AnimationSpeed::OnValueChanged() {
    // Switching off leaves the speed alone: another toggle's switching on is what changes it.
    if (_toggle.IsOn()) {
        _currentAnimationSpeedVariable.SetValue(_animationSpeed);
    }
}

}  // namespace tenfold
