/*
 * Tweens a UI node's anchored position to an end value and puts it back on request. SetStartValue
 * has to capture the position before a reset that relies on it. When the target is not a UINode,
 * playing, capturing and resetting do nothing.
 */
#include "services/Anim_AnchoredMove.h"

#include "services/Param_AnchoredMove.h"

namespace tenfold {

Anim_AnchoredMove::Anim_AnchoredMove(TweenManager& tweens, Node* target)
    : Anim_BaseTarget(tweens, target), _rect(dynamic_cast<UINode*>(target)) {}

bool Anim_AnchoredMove::CheckParameter(const Param_Base& parameter) const {
    return dynamic_cast<const Param_AnchoredMove*>(&parameter) != nullptr;
}

std::shared_ptr<Tween> Anim_AnchoredMove::Play(const Param_Base& parameter) {
    const auto* move = dynamic_cast<const Param_AnchoredMove*>(&parameter);
    if (!_rect || !move) {
        return nullptr;
    }
    return WithCommonSettings(Tweens().AnchoredMove(*_rect, move->EndValue, move->Duration));
}

void Anim_AnchoredMove::ResetAnimation(const Param_Base& parameter) {
    if (!_rect || parameter.StartValue == TweenStartPosition::Current) {
        return;
    }
    const auto* move = dynamic_cast<const Param_AnchoredMove*>(&parameter);
    const bool overridden = move && parameter.StartValue == TweenStartPosition::Override;
    // Override with parameters of another kind leaves move null, so the captured position is used.
    _rect->SetAnchoredPosition(overridden ? move->StartPosition : _startValue);
}

void Anim_AnchoredMove::SetStartValue() {
    if (_rect) {
        _startValue = _rect->AnchoredPosition();
    }
}

}  // namespace tenfold
