#pragma once

#include <functional>
#include <memory>

#include "engine/Node.h"
#include "engine/tween/TweenManager.h"

namespace tenfold {

// The open and close motion of a panel: it grows from slightly small with a back-out ease while fading in, and
// shrinks and fades out on close. Done callbacks run when the motion ends.
class UIAnimatable {
public:
    UIAnimatable(TweenManager& tweens, Node& target) : _tweens(tweens), _target(target) {}
    UIAnimatable(const UIAnimatable&) = delete;
    UIAnimatable& operator=(const UIAnimatable&) = delete;
    ~UIAnimatable() { _tweens.Kill(&_target); }

    void Open(std::function<void()> done = {});
    void Close(std::function<void()> done = {});

    static constexpr float kOpenDuration = 0.28f;
    static constexpr float kCloseDuration = 0.16f;
    static constexpr float kClosedScale = 0.85f;

private:
    TweenManager& _tweens;
    Node& _target;
};

}  // namespace tenfold
