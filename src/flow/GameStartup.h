#pragma once

#include <functional>

#include "engine/RoutineRunner.h"
#include "flow/FlowInterfaces.h"
#include "flow/GameManager.h"
#include "flow/GameTypes.h"
#include "framework/Events.h"
#include "rules/BoardSettings.h"
#include "rules/CardsManager.h"
#include "rules/IJourneyGameplay.h"
#include "services/UISystem.h"

namespace tenfold {

// From the loading popup to the first board: waits for the themes, then restores the saved game or deals a new
// one, and shows the board screen once the board reports the game initialized.
class GameStartup {
public:
    struct Refs {
        UISystem& uiSystem;
        UIStateBase& loadingState;
        UIStateBase& gameState;
        CardsManager& cardsManager;
        GameManager& gameManager;
        GameTypeVariable& gameTypeVariable;
        BoardSettingsVariable& boardSettingsVariable;
        IJourneyGameplay& journeysGameplayLogic;
        IJourneyGameFlow& journeyGameFlow;
        RoutineRunner& routines;
        SimpleEvent& onThemesInitialized;
        SimpleEvent& onGameLoadedEvent;
        SimpleEvent& onMainScreenLoadedPerformanceEvent;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onGameRestoredEvent;
        // Copies the stored game aside before a new deal replaces a layout that cannot be played on.
        std::function<void()> keepUnusableGameAside;
        // Raised by the board when it has set the dealt or restored game out (argument: restored).
        BoolEvent& onGameInitializedEvent;
    };

    static constexpr float ThemesLoadDelay = 0.3f;

    explicit GameStartup(Refs refs) : _refs(refs) {}
    GameStartup(const GameStartup&) = delete;
    GameStartup& operator=(const GameStartup&) = delete;

    // Shows the loading popup and starts the theme loading a moment later.
    void Begin(std::function<void()> loadThemes);

    // Whether the saved game can be played on, or a new regular game must replace it.
    bool ShouldStartNewGame();

private:
    void PrepareGameplay();
    void ShowBoardScreen();

    Refs _refs;
    ScopedSubscription _themesSubscription;
    ScopedSubscription _initializedSubscription;
};

}  // namespace tenfold
