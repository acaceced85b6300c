#pragma once

#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "framework/Events.h"
#include "rules/CardsManager.h"

namespace tenfold {

// The share of the deal done: a bar filled by the cards in the foundations, with its percentage.
class UIProgress_LevelCompletion {
public:
    struct Refs {
        Image& fillView;
        Text& progressView;
        TweenManager& tweens;
        CardsManager& cardsManager;
        BoolEvent& onGameInitializedEvent;
        SimpleEvent& onLevelCompletionChangedEvent;
    };

    static constexpr float FillDuration = 0.8f;

    explicit UIProgress_LevelCompletion(Refs refs) : _refs(refs) {}
    UIProgress_LevelCompletion(const UIProgress_LevelCompletion&) = delete;
    UIProgress_LevelCompletion& operator=(const UIProgress_LevelCompletion&) = delete;
    ~UIProgress_LevelCompletion() { Deactivated(); }

    // Shown: the bar jumps to the board as it is and follows it from then on.
    void Activated();
    void Deactivated();

    float FillValue() const;
    void DoFill(float value, bool immediate);

private:
    void SetFill(float value);

    Refs _refs;
    std::shared_ptr<ValueTween<float>> _fillTween;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
