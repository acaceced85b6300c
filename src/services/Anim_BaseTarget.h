#pragma once

#include <memory>

#include "engine/Node.h"
#include "engine/tween/TweenManager.h"
#include "services/Param_Base.h"

namespace tenfold {

// One step of a scene animation sequence acting on a target node: it checks that it was given its kind of
// parameters, plays a tween from them, remembers the value it starts from and puts it back on reset.
class Anim_BaseTarget {
public:
    Anim_BaseTarget(TweenManager& tweens, Node* target) : _tweens(tweens), _target(target) {}
    Anim_BaseTarget(const Anim_BaseTarget&) = delete;
    Anim_BaseTarget& operator=(const Anim_BaseTarget&) = delete;
    virtual ~Anim_BaseTarget() = default;

    Node* Target() const { return _target; }

    virtual bool CheckParameter(const Param_Base& parameter) const = 0;
    // The running tween, or nullptr when the step has no target or the wrong parameters.
    virtual std::shared_ptr<Tween> Play(const Param_Base& parameter) = 0;
    virtual void ResetAnimation(const Param_Base& parameter) = 0;
    virtual void SetStartValue() = 0;

    // The settings every step's tween shares.
    static constexpr Ease kEase = Ease::OutQuad;

protected:
    TweenManager& Tweens() const { return _tweens; }
    template <class TweenType>
    std::shared_ptr<TweenType> WithCommonSettings(std::shared_ptr<TweenType> tween) const {
        if (tween) {
            tween->SetEase(kEase);
        }
        return tween;
    }

private:
    TweenManager& _tweens;
    Node* _target;
};

}  // namespace tenfold
