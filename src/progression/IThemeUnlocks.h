#pragma once

#include <string>

#include "flow/ThemesCategories.h"

namespace tenfold {

// What the rewards ask of the themes: whether a category still has themes to unlock, which one comes next, and to
// unlock it.
class IThemeUnlocks {
public:
    virtual ~IThemeUnlocks() = default;
    // At least `count` themes of the category are still locked.
    virtual bool HasThemesToBeUnlocked(ThemesCategories category, int count) const = 0;
    // The `count`-th next locked theme of the category (1-based); empty when there is none.
    virtual std::string GetNextLockedThemeId(ThemesCategories category, int count) const = 0;
    virtual void SetUnlocked(ThemesCategories category, const std::string& id) = 0;
};

}  // namespace tenfold
