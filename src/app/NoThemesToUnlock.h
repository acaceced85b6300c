#pragma once

#include "progression/IThemeUnlocks.h"

namespace tenfold {

// The themes as rewards see them until the theme catalogue exists: every category has nothing left to unlock, so
// a chest drops its theme entries and a drawn theme reward unlocks nothing.
class NoThemesToUnlock : public IThemeUnlocks {
public:
    bool HasThemesToBeUnlocked(ThemesCategories, int) const override { return false; }
    std::string GetNextLockedThemeId(ThemesCategories, int) const override { return {}; }
    void SetUnlocked(ThemesCategories, const std::string&) override {}
};

}  // namespace tenfold
