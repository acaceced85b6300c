#include "shell/gameover/GameOverCoins.h"

#include <memory>

#include "progression/ResourceRewardGrant.h"

namespace tenfold {

void GameOverCoins::Collect(Vector2 from, std::function<void()> done) {
    auto grant = std::make_shared<ResourceRewardGrant>(_reward);
    UI_RewardCollectionBase& collection = _reward.rewardCollectionBase ? *_reward.rewardCollectionBase : _atOnce;
    collection.OnCollected(
        from,
        [this, grant, done = std::move(done)] {
            // The whole amount is in before the report, so the balance it gives is the one after the gain.
            grant->OnProgress(1.0f);
            if (_refs.sendResourceSourceEvent) {
                _refs.sendResourceSourceEvent(_reward);
            }
            _refs.routines.CallAfter(SettleDelay, done);
        },
        [grant](float progress) { grant->OnProgress(progress); });
}

}  // namespace tenfold
