#pragma once

#include <functional>

#include "engine/Vector2.h"

namespace tenfold {

// What animates a reward's collection. This base has nothing to show: it completes at once, then reports the whole
// amount arrived. Flying coins and XP derive from it.
class UI_RewardCollectionBase {
public:
    virtual ~UI_RewardCollectionBase() = default;

    virtual void OnCollected(Vector2 /*startPosition*/, std::function<void()> onComplete,
                             std::function<void(float)> onProgress) {
        if (onComplete) {
            onComplete();
        }
        if (onProgress) {
            onProgress(1.0f);
        }
    }
};

}  // namespace tenfold
