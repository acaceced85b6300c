#pragma once

#include "engine/UINode.h"
#include "services/Anim_BaseTarget.h"

namespace tenfold {

// A scene animation step that moves its target's anchored position; the target has to be a UI rectangle.
class Anim_AnchoredMove final : public Anim_BaseTarget {
public:
    Anim_AnchoredMove(TweenManager& tweens, Node* target);

    bool CheckParameter(const Param_Base& parameter) const override;
    std::shared_ptr<Tween> Play(const Param_Base& parameter) override;
    void ResetAnimation(const Param_Base& parameter) override;
    void SetStartValue() override;

private:
    UINode* _rect;
    Vector2 _startValue;
};

}  // namespace tenfold
