#pragma once

#include <memory>

#include "progression/XpManager.h"
#include "services/UI_DebugNumberInput.h"

namespace tenfold {

// The debug line that sets the player's XP from level 1 on, leaving the new-level flag: "XP: {0}" until typed.
class UI_Debug_XpView {
public:
    struct Refs {
        UIBehaviour& owner;
        UINode& row;
        FontLibrary& fonts;
        LocalizationSystem& localization;
        XpManager& xpManager;
    };

    explicit UI_Debug_XpView(const Refs& refs)
        : _input({.owner = refs.owner,
                  .row = refs.row,
                  .fonts = refs.fonts,
                  .localization = refs.localization,
                  .placeholderKey = "debug_xp",
                  .currentValue = [&xpManager = refs.xpManager] { return xpManager.TotalXP(); },
                  .onSet = [&xpManager = refs.xpManager](int value) { xpManager.SetXP(value, true); }}) {}

    UI_DebugNumberInput& Input() { return _input; }

private:
    UI_DebugNumberInput _input;
};

}  // namespace tenfold
