#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/RoutineRunner.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "progression/goals/GoalsManager.h"

namespace tenfold {

// The goals button on the board's top bar: a star over a bar filled by the share of today's slots finished, filling
// up from empty whenever it is shown or a slot is collected; a tap opens the goals popup.
class UIButton_Goals_Game {
public:
    struct Refs {
        UINode& parent;
        FontLibrary& fonts;
        TweenManager& tweens;
        RoutineRunner& routines;
        GoalsManager& goalsManager;
        std::function<void()> openGoals;
    };

    static constexpr float kSize = 112.0f;
    static constexpr float kFillDuration = 1.0f;

    explicit UIButton_Goals_Game(const Refs& refs);
    UIButton_Goals_Game(const UIButton_Goals_Game&) = delete;
    UIButton_Goals_Game& operator=(const UIButton_Goals_Game&) = delete;
    ~UIButton_Goals_Game();

    Button& ThisButton() const { return *_button; }
    Image& Fill() const { return *_fill; }

private:
    void OnActiveChanged(bool active);
    void AnimateFill();

    Refs _refs;
    Button* _button = nullptr;
    Image* _fill = nullptr;
    std::uint64_t _activeListener = 0;
    RoutineHandle _nextFrame;
    ScopedSubscription _collectedSubscription;
};

}  // namespace tenfold
