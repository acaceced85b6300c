#pragma once

#include "engine/Image.h"
#include "services/Anim_BaseTarget.h"

namespace tenfold {

// A scene animation step that fades the colour of one picture of its target.
class Anim_Fade_Graphic final : public Anim_BaseTarget {
public:
    Anim_Fade_Graphic(TweenManager& tweens, Node* target, Image* graphic);

    bool CheckParameter(const Param_Base& parameter) const override;
    std::shared_ptr<Tween> Play(const Param_Base& parameter) override;
    void ResetAnimation(const Param_Base& parameter) override;
    void SetStartValue() override;

private:
    Image* _graphic;
    Color _startValue;
};

}  // namespace tenfold
