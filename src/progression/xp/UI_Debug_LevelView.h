/*
 * Wires a shared number input to the XP manager: one callback reads the level to display, the
 * other hands a typed level to SetLevel.
 */
#pragma once

#include <memory>

#include "progression/XpManager.h"
#include "services/UI_DebugNumberInput.h"

namespace tenfold {

// The debug line that sets the player's level: "Level: {0}" until a level is typed.
class UI_Debug_LevelView {
public:
    struct Refs {
        UIBehaviour& owner;
        UINode& row;
        FontLibrary& fonts;
        LocalizationSystem& localization;
        XpManager& xpManager;
    };

    // Both callbacks capture the manager itself, not the refs parameter, which may be gone once
    // construction ends. The manager must therefore outlive this view.
    explicit UI_Debug_LevelView(const Refs& refs)
        : _input({.owner = refs.owner,
                  .row = refs.row,
                  .fonts = refs.fonts,
                  .localization = refs.localization,
                  .placeholderKey = "debug_level",
                  .currentValue = [&xpManager = refs.xpManager] { return xpManager.DisplayLevel(); },
                  .onSet = [&xpManager = refs.xpManager](int value) { xpManager.SetLevel(value); }}) {}

    UI_DebugNumberInput& Input() { return _input; }

private:
    UI_DebugNumberInput _input;
};

}  // namespace tenfold
