#pragma once

#include "progression/RewardEvents.h"
#include "progression/UI_RewardCollectionBase.h"

namespace tenfold {

// Collects coins by flying them: it plays the coins' collectable animation from the start position and reports the
// arrivals as they come; once the flight is over it completes as the base does. Any popup may hand it to its
// rewards, and the end of a game flies its coins through it.
class UI_RewardCoinsCollection : public UI_RewardCollectionBase {
public:
    explicit UI_RewardCoinsCollection(Vector3ActionActionFloatEvent& onPlayCoinsAnimation)
        : _onPlayCoinsAnimation(onPlayCoinsAnimation) {}

    void OnCollected(Vector2 startPosition, std::function<void()> onComplete,
                     std::function<void(float)> onProgress) override {
        const std::function<void()> completed = [onComplete, onProgress] {
            if (onComplete) {
                onComplete();
            }
            if (onProgress) {
                onProgress(1.0f);
            }
        };
        _onPlayCoinsAnimation.Invoke(startPosition, completed, onProgress);
    }

private:
    Vector3ActionActionFloatEvent& _onPlayCoinsAnimation;
};

}  // namespace tenfold
