#pragma once

#include <memory>

#include "app/Application.h"
#include "app/DailyChallengeMenuEntry.h"
#include "app/PlayerLevelEntry.h"
#include "app/ProgressionComposition.h"
#include "modes/ui/Popup_DailyChallengeDays.h"
#include "modes/ui/UIButton_DailyChallenge.h"
#include "progression/xp/UI_Debug_LevelView.h"
#include "progression/xp/UI_Debug_XpView.h"
#include "progression/xp/XpProgressView.h"
#include "shell/menu/Popup_Debug.h"
#include "shell/menu/Popup_MainMenu.h"

namespace tenfold {

// What the daily challenges and the levels show around the game: the menu's level and daily challenge entries,
// the board's daily button with the challenge's days, the level bar in the menu's header and the debug lines that
// set the level and the XP. Made before the menu, which takes its entries, and attached to the menu once it is made.
class ProgressionViewsComposition {
public:
    struct Refs {
        Application& app;
        ProgressionComposition& progression;
        GameManager& gameManager;
        // The board's top bar, which the daily button hangs from.
        UINode& topBar;
    };

    explicit ProgressionViewsComposition(const Refs& refs);
    ProgressionViewsComposition(const ProgressionViewsComposition&) = delete;
    ProgressionViewsComposition& operator=(const ProgressionViewsComposition&) = delete;
    ~ProgressionViewsComposition();

    // The level bar under the header's level, and the level and XP lines of the debug popup.
    void AttachMenu(Popup_MainMenu& menu, Popup_Debug& debug);

    IPlayerLevel& PlayerLevel() { return _playerLevel; }
    IMenuModeEntry& DailyChallengeEntry() { return _dailyChallengeEntry; }
    Popup_DailyChallengeDays& DailyChallengeDays() { return *_dailyChallengeDays; }
    UIButton_DailyChallenge& DailyChallengeButton() { return *_dailyChallengeButton; }
    XpProgressView& MenuLevelBar() { return *_menuLevelBar; }
    UI_Debug_LevelView& DebugLevel() { return *_debugLevel; }
    UI_Debug_XpView& DebugXp() { return *_debugXp; }

private:
    Refs _refs;
    PlayerLevelEntry _playerLevel;
    DailyChallengeMenuEntry _dailyChallengeEntry;
    std::unique_ptr<Popup_DailyChallengeDays> _dailyChallengeDays;
    std::unique_ptr<UIButton_DailyChallenge> _dailyChallengeButton;
    std::unique_ptr<XpProgressView> _menuLevelBar;
    std::unique_ptr<UI_Debug_LevelView> _debugLevel;
    std::unique_ptr<UI_Debug_XpView> _debugXp;
};

}  // namespace tenfold
