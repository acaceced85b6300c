#pragma once

#include "progression/RewardEvents.h"
#include "progression/UI_RewardCollectionBase.h"

namespace tenfold {

// Collects a win's XP by flying it to the level bar: the flying animation listens on the channel, tells the
// progress as the points arrive and calls back once all have landed. Whoever collects learns of the end first,
// then of the whole amount arrived.
class UI_RewardXpCollection : public UI_RewardCollectionBase {
public:
    explicit UI_RewardXpCollection(Vector3ActionActionFloatEvent& onCollectEvent) : _onCollectEvent(onCollectEvent) {}

    void OnCollected(Vector2 startPosition, std::function<void()> onComplete,
                     std::function<void(float)> onProgress) override;

private:
    Vector3ActionActionFloatEvent& _onCollectEvent;
};

}  // namespace tenfold
