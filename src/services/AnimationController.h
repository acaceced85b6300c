#pragma once

#include <functional>
#include <memory>

#include "engine/Node.h"
#include "engine/tween/TweenManager.h"

namespace tenfold {

// A sequence authored on a view (a chest shaking, a badge popping), played when asked. Play returns the running
// tween, which can be asked whether it still plays; PlayButton gives the short press bounce of a button.
class AnimationController {
public:
    using Build = std::function<std::shared_ptr<Tween>(TweenManager&, Node&)>;

    AnimationController(TweenManager& tweens, Node& target, Build build)
        : _tweens(tweens), _target(target), _build(std::move(build)) {}
    AnimationController(const AnimationController&) = delete;
    AnimationController& operator=(const AnimationController&) = delete;
    ~AnimationController() { Stop(); }

    std::shared_ptr<Tween> Play();
    std::shared_ptr<Tween> PlayButton();
    void Stop();
    bool IsPlaying() const { return _running && _running->IsPlaying(); }

private:
    TweenManager& _tweens;
    Node& _target;
    Build _build;
    std::shared_ptr<Tween> _running;
};

}  // namespace tenfold
