/*
 * Picks the chest picture from the number of collected slots; nothing here listens for changes, so
 * Refresh has to be called after each one.
 */
#include "progression/goals/UI_DailyGoalRewardChestView.h"

#include <algorithm>

namespace tenfold {

void UI_DailyGoalRewardChestView::Refresh() {
    const int last = DailyGoalsArt::kChestKinds;
    const int index = std::clamp(_goalsManager.CollectedCount(), 0, last);
    // The index one past the kinds keeps the last chest's id and shows it opened.
    const int chestId = std::min(index, last - 1);
    const Sprite& sprite = _art.Chest(chestId, index == last);
    _image.SetSprite(sprite);
    _image.SetColor(sprite.IsValid() ? Color::White() : DailyGoalsArt::MetalColor(chestId));
}

}  // namespace tenfold
