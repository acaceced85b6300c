#include "progression/xp/UI_RewardXpCollection.h"

#include "engine/Log.h"

namespace tenfold {

void UI_RewardXpCollection::OnCollected(Vector2 startPosition, std::function<void()> onComplete,
                                        std::function<void(float)> onProgress) {
    const std::function<void()> completed = [onComplete, onProgress] {
        if (onComplete) {
            onComplete();
        }
        if (onProgress) {
            onProgress(1.0f);
        }
    };
    // With nothing on screen to fly the points, the collection would never end and the XP never arrive.
    if (_onCollectEvent.SubscriberCount() == 0) {
        Log::Warning("UI_RewardXpCollection", "no animation flies the XP; it is collected at once");
        completed();
        return;
    }
    const std::function<void(float)> progress = onProgress ? std::move(onProgress) : [](float) {};
    _onCollectEvent.Invoke(startPosition, completed, progress);
}

}  // namespace tenfold
