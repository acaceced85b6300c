#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/Image.h"
#include "flow/GameManager.h"
#include "flow/UIButton_EndGame.h"
#include "framework/ConfigurableVariables.h"
#include "framework/ObjectReference.h"
#include "rules/IDailyChallengeState.h"
#include "rules/MovesManager.h"
#include "services/IInterstitialAds.h"
#include "shell/menu/FeatureNotAvailable.h"
#include "shell/menu/GamesManagerCommands.h"
#include "shell/menu/MenuPanelFeatureSlot.h"
#include "shell/menu/Popup_Debug.h"
#include "shell/menu/Popup_MainMenu.h"
#include "shell/menu/StringArrayVariable.h"
#include "shell/menu/UIView_NewGameFeatureAvailable.h"

namespace tenfold {

// The main menu and what hangs from it: its remote settings, the features still to come answering "not available",
// the new-feature dot on the board's menu button, the end of a game, and the debug popup behind the version label.
class MenuComposition {
public:
    struct Refs {
        Application& app;
        GameManager& gameManager;
        MovesManager& movesManager;
        GameTypeVariable& gameTypeVariable;
        // The number of suits of the game in play.
        GameModeVariable& activeGameModeVariable;
        const IDailyChallengeState& dailyChallengeState;
        IInterstitialAds& ads;
        BoolVariable& rightHandedModeVariable;
        // The board's menu button, which carries the new-feature dot.
        UINode& menuButton;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onDailyChallengeGameStartedEvent;
        std::function<void()> openStatistics;
        // Given once those popups exist; until then their entries are not shown.
        std::function<void()> openSettings;
        std::function<void()> openRules;
        // The debug popup's switches after its own.
        std::vector<Popup_Debug::Switch> debugSwitches;
        // Reports the opening of the debug popup.
        std::function<void()> logAdminPanelOpen;
        // The features' own rows and buttons of the debug popup.
        std::vector<Popup_Debug::Row> debugRows = {};
        std::vector<Popup_Debug::Action> debugButtons = {};
    };

    explicit MenuComposition(const Refs& refs);
    MenuComposition(const MenuComposition&) = delete;
    MenuComposition& operator=(const MenuComposition&) = delete;
    ~MenuComposition();

    Popup_MainMenu& MainMenu() { return *_mainMenu; }
    Popup_Debug& Debug() { return *_debugPopup; }
    UINode& NewFeatureMarker() { return *_newFeatureMarker; }
    StringArrayVariable_Configurable& FeatureButtonsOrder() { return _featureButtonsOrderConfig; }
    BoolVariable_Configurable& MainMenuOldLayout() { return _mainMenuOldLayoutConfig; }
    const GamesManagerCommands& GamesManager() const { return _gamesManager; }
    // The daily goals come after the menu: their panel shows once they are given.
    void SetDailyGoals(IMenuPanelFeature& dailyGoals) { _dailyGoals.Give(dailyGoals); }
    UINode& DailyGoalsPanel() { return _mainMenu->DailyGoalsPanel(); }

private:
    void EndGame();

    Refs _refs;
    StringArrayVariable_Configurable _featureButtonsOrderConfig;
    BoolVariable_Configurable _mainMenuOldLayoutConfig;
    BoolVariable_Configurable _qaDeviceConfig;
    GamesManagerCommands _gamesManager;
    BoolVariable _showDebugButtonsVariable;
    FeatureNotAvailable _dailyChallenge;
    FeatureNotAvailable _jigsaw;
    FeatureNotAvailable _journeys;
    FeatureNotAvailable _checkIn;
    MenuPanelFeatureSlot _dailyGoals;
    FeatureNotAvailable _experience;
    FeatureNotAvailable _banner;
    SimpleEvent _onPlayThemeAnimationEvent;
    ObjectReference<UINode> _themesButtonReference;
    // Ending a game is pressed from the menu, which then opens again on the ended game.
    Button _endGameButton{"EndGame"};
    std::unique_ptr<UIButton_EndGame> _endGame;
    std::unique_ptr<Popup_Debug> _debugPopup;
    std::unique_ptr<Popup_MainMenu> _mainMenu;
    Image* _newFeatureMarker = nullptr;
    std::unique_ptr<UIView_NewGameFeatureAvailable> _newFeatureView;
};

}  // namespace tenfold
