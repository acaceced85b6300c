#pragma once

#include "engine/Image.h"
#include "progression/goals/DailyGoalsArt.h"
#include "progression/goals/GoalsManager.h"

namespace tenfold {

// The chest the day's next finished slot opens, beside the timer: picture number (chests opened so far) of its
// list, which runs through the closed chests and ends with the opened golden one, shown once every chest is open.
class UI_DailyGoalRewardChestView {
public:
    UI_DailyGoalRewardChestView(Image& image, const DailyGoalsArt& art, const GoalsManager& goalsManager)
        : _image(image), _art(art), _goalsManager(goalsManager) {}

    void Refresh();
    Image& ThisImage() const { return _image; }

private:
    Image& _image;
    const DailyGoalsArt& _art;
    const GoalsManager& _goalsManager;
};

}  // namespace tenfold
