#pragma once

#include "flow/ThemesCategories.h"

namespace tenfold {

class UI_RewardThemesCollection;

// The unlock of the next locked theme of a category, and what flies it to the themes once collected (without one
// it is unlocked at once).
struct ThemeReward {
    ThemesCategories themeCategory = ThemesCategories::Background;
    UI_RewardThemesCollection* rewardCollectionBase = nullptr;
};

}  // namespace tenfold
