/*
 * Turns a tap on a goal's button into the action for the goal type that SetUp last stored: back to
 * the game, on to the challenge, or a rewarded advert. The click listener captures this, so the
 * destructor has to remove it.
 */
#include "progression/goals/UIButton_DailyGoalAction.h"

namespace tenfold {

UIButton_DailyGoalAction::UIButton_DailyGoalAction(Refs refs) : _refs(std::move(refs)) {
    _clickListener = _refs.button.onClick.AddListener([this] { OnClick(); });
}

UIButton_DailyGoalAction::~UIButton_DailyGoalAction() { _refs.button.onClick.RemoveListener(_clickListener); }

void UIButton_DailyGoalAction::SetUp(const Goal& goal) {
    _type = goal.GoalType;
    _refs.button.SetActive(!goal.IsCompleted());
    const bool video = _type == GoalTypes::WatchVideo;
    _refs.caption.SetActive(!video);
    _refs.videoLogo.SetActive(video);
}

void UIButton_DailyGoalAction::OnClick() {
    switch (_type) {
        case GoalTypes::WinRandomGame:
            _refs.uiSystem.OnBack();
            break;
        case GoalTypes::WinDailyChallengeGame:
            // Going back comes first, so the challenge is opened after the goals popup has been
            // told to leave.
            _refs.uiSystem.OnBack();
            if (_refs.openDailyChallenge) {
                _refs.openDailyChallenge();
            }
            break;
        case GoalTypes::WatchVideo:
            // Only a rewarded advert has a callback; one cut short or not loaded does nothing
            // here.
            _refs.ads.ShowRewarded(kPlacement, {.onRewarded =
                                                    [this] {
                                                        if (_refs.onVideoWatched) {
                                                            _refs.onVideoWatched();
                                                        }
                                                    },
                                                .onNotRewarded = {},
                                                .onNotLoaded = {}});
            break;
    }
}

}  // namespace tenfold
