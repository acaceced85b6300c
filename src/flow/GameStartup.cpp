#include "flow/GameStartup.h"

#include "engine/Log.h"

namespace tenfold {

void GameStartup::Begin(std::function<void()> loadThemes) {
    _refs.loadingState.Activate();
    _themesSubscription = _refs.onThemesInitialized.Subscribe([this] {
        _themesSubscription.Reset();
        _refs.routines.CallAfter(0.0f, [this] { PrepareGameplay(); });
    });
    _refs.routines.CallAfter(ThemesLoadDelay, std::move(loadThemes));
}

bool GameStartup::ShouldStartNewGame() {
    if (!_refs.gameManager.IsGameInProgress()) {
        return true;
    }
    if (_refs.cardsManager.GetCountOfCardsInFoundation() >= _refs.cardsManager.TotalCardsCount()) {
        return true;
    }
    // A layout whose piles disagree with its cards is rebuilt from the cards first, so a save that can be mended
    // keeps the player's game; one that cannot is kept aside, never just overwritten, and a new deal replaces it.
    if (!_refs.cardsManager.CheckStoredLayout()) {
        if (_refs.keepUnusableGameAside) {
            _refs.keepUnusableGameAside();
        }
        return true;
    }
    if (_refs.gameManager.IsJourneyGame()) {
        return _refs.journeysGameplayLogic.IsJourneyGameFinished() ||
               !_refs.journeyGameFlow.IsSavedJourneyEventAvailable();
    }
    return false;
}

void GameStartup::PrepareGameplay() {
    _initializedSubscription = _refs.onGameInitializedEvent.Subscribe([this](bool) { ShowBoardScreen(); });
    _refs.onGameLoadedEvent.Invoke();
    _refs.onMainScreenLoadedPerformanceEvent.Invoke();
    if (ShouldStartNewGame()) {
        Log::Info("GameStartup", "dealing a new game");
        _refs.gameTypeVariable.SetValue(GameTypes::Regular);
        _refs.onNewGameStartedEvent.Invoke();
    } else {
        if (_refs.gameManager.IsJourneyGame() && _refs.journeysGameplayLogic.IsQuickGameGoal()) {
            _refs.boardSettingsVariable.Edit().CountOfCardsInFoundation = _refs.journeysGameplayLogic.GoalSubGoalValue();
            _refs.boardSettingsVariable.ForceSerialize();
        }
        Log::Info("GameStartup", "restoring the stored game");
        _refs.onGameRestoredEvent.Invoke();
    }
}

void GameStartup::ShowBoardScreen() {
    _initializedSubscription.Reset();
    _refs.uiSystem.OnBack();
    _refs.gameState.Activate();
}

}  // namespace tenfold
