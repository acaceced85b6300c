#pragma once

#include <functional>
#include <string>

#include "engine/UINode.h"
#include "progression/RewardEvents.h"

namespace tenfold {

// Flies a collected theme from its slot to the themes screen, which plays the flight on its channel and calls back
// when the theme has arrived. Without the themes screen nothing would ever call back: a reward is then given no
// collection object and unlocks at once.
class UI_RewardThemesCollection {
public:
    explicit UI_RewardThemesCollection(ThemeRewardAnimationEvent& onPlayThemesAnimation)
        : _onPlayThemesAnimation(onPlayThemesAnimation) {}

    void OnCollected(const UINode& icon, ThemesCategories category, const std::string& id,
                     const std::function<void()>& onComplete) {
        _onPlayThemesAnimation.Invoke(icon.WorldPosition(), category, id, onComplete);
    }

private:
    ThemeRewardAnimationEvent& _onPlayThemesAnimation;
};

}  // namespace tenfold
