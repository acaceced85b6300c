#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Text.h"
#include "progression/goals/Goal.h"
#include "services/IRewardedAds.h"
#include "services/UISystem.h"

namespace tenfold {

// The button beside a goal: "play" for a game goal, the video logo for a video goal, hidden once done. Playing goes
// back to the game (or on to today's challenge); a video is a rewarded advert, counted when it has been watched.
class UIButton_DailyGoalAction {
public:
    struct Refs {
        Button& button;
        Text& caption;
        // The video logo, shown instead of the caption for video goals.
        Node& videoLogo;
        UISystem& uiSystem;
        IRewardedAds& ads;
        // Opens today's challenge once the goals popup has gone.
        std::function<void()> openDailyChallenge;
        // After a watched video, once it has been counted.
        std::function<void()> onVideoWatched;
    };

    static constexpr const char* kPlacement = "daily_goal";

    explicit UIButton_DailyGoalAction(Refs refs);
    UIButton_DailyGoalAction(const UIButton_DailyGoalAction&) = delete;
    UIButton_DailyGoalAction& operator=(const UIButton_DailyGoalAction&) = delete;
    ~UIButton_DailyGoalAction();

    void SetUp(const Goal& goal);
    void OnClick();
    Button& ThisButton() const { return _refs.button; }

private:
    Refs _refs;
    GoalTypes _type = GoalTypes::WinRandomGame;
    std::uint64_t _clickListener = 0;
};

}  // namespace tenfold
