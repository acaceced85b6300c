#pragma once

#include "flow/ThemesCategories.h"

namespace tenfold {

// The unlock of the next locked theme of a category.
struct ThemeReward {
    ThemesCategories themeCategory = ThemesCategories::Background;
};

}  // namespace tenfold
