/*
 * Drives a game from the request to start it through its moves and seconds to its end. StartGame
 * leads, directly or through the popup, to StartGameConfirmed, which brings the board forward and
 * sends an event; the handlers subscribed in OnEnable then do the resetting, so the manager must
 * be enabled before a start. The first counted move starts the clock. Resets are deferred through
 * the routine runner, so code running during the start event still sees the old game's counters.
 */
#include "flow/GameManager.h"

#include <algorithm>

#include "rules/MovesManager.h"

namespace tenfold {

void GameManager::OnEnable() {
    // A second call without OnDisable would otherwise subscribe twice and count each move double.
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.onNewGameStartedEvent.Subscribe([this] { OnNewGameStarted(); }));
    _subscriptions.push_back(_refs.onDailyChallengeGameStartedEvent.Subscribe([this] { OnNewGameStarted(); }));
    _subscriptions.push_back(_refs.onRetryGameEvent.Subscribe([this] { OnRetryGame(); }));
    _subscriptions.push_back(_refs.onGameCompletedEvent.Subscribe([this] { OnGameCompleted(); }));
    _subscriptions.push_back(_refs.onMoveCompleted.Subscribe([this](const Move& move) { OnMoveCompleted(move); }));
    _subscriptions.push_back(
        _refs.uiSystem.onStateChanged.Subscribe([this](UIStateBase* state, bool) { OnUiStateChanged(state); }));
}

void GameManager::OnDisable() {
    _subscriptions.clear();
}

// Outside a journey this is true at any time, so it says how a finished game ended, not whether it
// has finished.
bool GameManager::IsGameWon() const { return !IsJourneyGame() || _refs.journeysGameplayLogic.IsJourneyGameWon(); }

void GameManager::StartGame(bool newGame, GameTypes gameType, const std::string& placement,
                            std::function<void()> onBackClicked, std::function<void()> onGameConfirmed) {
    // Saved before the type is overwritten, because ResetGameStats judges the game being left by
    // its own type. On a retry both variables end up equal.
    _refs.previousGameTypeVariable.SetValue(_refs.gameTypeVariable.Value());
    _refs.gameTypeVariable.SetValue(gameType);
    auto confirmed = [this, newGame, gameType, onGameConfirmed = std::move(onGameConfirmed)] {
        if (onGameConfirmed) {
            onGameConfirmed();
        }
        StartGameConfirmed(newGame, gameType);
    };
    // With no game in progress there is nothing to ask, and onBackClicked is dropped unused.
    if (IsGameInProgress()) {
        ShowNewGameConfirmationPopup(placement, std::move(onBackClicked), std::move(confirmed));
        return;
    }
    IsGameCanceled = false;
    confirmed();
}

void GameManager::ShowNewGameConfirmationPopup(const std::string& placement, std::function<void()> onBackClicked,
                                               std::function<void()> onGameConfirmed) {
    std::vector<InformationPopupButton> buttons;
    buttons.push_back({InformationPopupButton::Type::Accept, "continue",
                       [this, placement, onGameConfirmed = std::move(onGameConfirmed)] {
                           _refs.ads.ShowInterstitialIfPossible(placement, [this, onGameConfirmed] {
                               // Set only once the ad step calls back, so declining leaves the
                               // flag as it was.
                               IsGameCanceled = true;
                               onGameConfirmed();
                           });
                       }});
    buttons.push_back({InformationPopupButton::Type::Decline, "back", [onBackClicked = std::move(onBackClicked)] {
                           if (onBackClicked) {
                               onBackClicked();
                           }
                       }});
    _refs.informationPopupEvent.Invoke("new_game_confirmation_title", "new_game_confirmation_description", false,
                                       buttons);
}

void GameManager::StartGameConfirmed(bool newGame, GameTypes gameType) {
    _refs.uiSystem.OnBackAll();
    // Back screen by screen to the board; bounded by the history, so a board that is not in it cannot loop forever.
    for (std::size_t steps = _refs.uiSystem.States().size();
         _refs.uiSystem.CurrentState() != &_refs.gameState && steps > 0; --steps) {
        _refs.uiSystem.OnBack_Screen();
    }
    if (_refs.uiSystem.CurrentState() != &_refs.gameState) {
        _refs.gameState.Activate();
    }
    // The daily type is tested before newGame, so retrying a daily challenge also activates it and
    // sends the daily event; OnRetryGame does not run for it.
    if (gameType == GameTypes::DailyChallenge) {
        _refs.dailyChallenge.ActivateChallenge();
        _refs.onDailyChallengeGameStartedEvent.Invoke();
    } else if (newGame) {
        _refs.onNewGameStartedEvent.Invoke();
    } else {
        _refs.onRetryGameEvent.Invoke();
    }
    _refs.onGameStartedPerformanceEvent.Invoke();
}

void GameManager::RetryGameConfirmed() { StartGame(false, _refs.gameTypeVariable.Value(), "retry_game_clicked"); }

void GameManager::OnNewGameStarted() {
    ResetGameStats();
    // Queued after the reset from ResetGameStats. Journey and daily games ignore the player's
    // setting; a retry does not come here and keeps the mode it had.
    _refs.routines.CallAfter(0.0f, [this] {
        const bool oneSuitOnly = IsJourneyGame() || IsDailyChallengeGame();
        _refs.activeGameModeVariable.SetValue(oneSuitOnly ? GameModes::OneSuit
                                                          : _refs.settingsGameModeVariable.Value());
    });
}

void GameManager::OnRetryGame() {
    ResetGameStats();
    _refs.journeyGameFlow.ResetGoal();
}

bool GameManager::AnyCardOutsideFoundations() const {
    return _refs.cardsManager.GetCountOfCardsInFoundation() < _refs.cardsManager.TotalCardsCount();
}

void GameManager::ResetGameStats() {
    bool bookLoss = false;
    if (_refs.previousGameTypeVariable.Value() == GameTypes::JourneysEvent) {
        // A journey level counts as lost only if its end was not reported and it was not won,
        // which keeps one level from being booked twice.
        if (!_refs.journeyGameFlow.LevelEndEventSent() && !_refs.journeysGameplayLogic.IsJourneyGameWon()) {
            _refs.journeyGameLostEvent.Invoke("failed");
            bookLoss = true;
        }
    } else {
        // Other games are lost while any card is off the foundations: 51 of 52 home is a loss, 52
        // is not.
        bookLoss = AnyCardOutsideFoundations();
    }
    if (bookLoss) {
        // Moves still holds the old game's count here, as the zeroing below is deferred; the event
        // tells whether the lost game was played at all.
        _refs.onGameLostEvent.Invoke(Moves() > 0);
        _refs.onGameFinishedPerformanceEvent.Invoke();
    }
    IsGameCanceled = false;
    _refs.routines.CallAfter(0.0f, [this] {
        StopTimer();
        _refs.timeVariable.SetValue(0);
        _refs.movesVariable.SetValue(0);
        _refs.scoreVariable.SetValue(0);
        IsGameCompleted = false;
        IsGameRewardsClaimed = false;
    });
}

void GameManager::OnMoveCompleted(const Move& move) {
    if (_refs.gameResultSimulator.SimulationInProgress() || _refs.movesManager.IsProcessingAutocomplete()) {
        return;
    }
    if (move.IsMagicWandUsed()) {
        // A wand move counts only when its first card is an Ace. With no ids or an unknown card it
        // adds no move and does not start the clock.
        const Card* card = move.CardIds().empty() ? nullptr : _refs.cardsManager.GetCardWithId(move.CardIds().front());
        if (!card || card->Value() != CardValue::Ace) {
            return;
        }
    }
    _refs.movesVariable.SetValue(Moves() + 1);
    StartTimer();
}

void GameManager::StartTimer() {
    // Called on each counted move, so a running clock must be left alone or seconds would pass
    // twice as fast.
    if (!IsTimerRunning()) {
        _timer = _refs.routines.Start(ClockRoutine());
    }
}

void GameManager::StopTimer() { _refs.routines.Kill(_timer); }

Routine GameManager::ClockRoutine() {
    // Each wait takes back what the last one overran, so the clock keeps whole seconds of play.
    float overrun = co_await WaitSeconds{1.0f};
    for (;;) {
        if (IsGameCompleted || IsGameCanceled) {
            co_return;
        }
        _refs.timeVariable.SetValue(Time() + 1);
        // An overrun of 0.02 makes the next wait 0.98. The cap at 1 keeps a long stall from giving
        // a negative wait.
        overrun = co_await WaitSeconds{1.0f - std::min(overrun, 1.0f)};
        auto held = [this] { return _refs.gamePausedVariable.Value() || _refs.movesManager.IsProcessingAutocomplete(); };
        if (held()) {
            // Time spent held is not play, so the old overrun is dropped. The loop then tests the
            // end flags again before adding a second.
            co_await WaitUntil{[held] { return !held(); }};
            overrun = 0.0f;
        }
        if (IsJourneyGame() && !_refs.journeyGameFlow.IsJourneyGoalLimitCompleted(false)) {
            _refs.movesManager.CompleteGame();
        }
    }
}

void GameManager::OnUiStateChanged(UIStateBase* state) {
    const auto& running = _refs.gameUnpausedStates;
    // Any screen not in the list pauses, so an empty list would keep the game paused.
    _refs.gamePausedVariable.SetValue(std::find(running.begin(), running.end(), state) == running.end());
}

void GameManager::OnGameCompleted() {
    IsGameCompleted = true;
    if (IsJourneyGame()) {
        return;
    }
    const DateTime today = _refs.clock.LocalNow().Date();
    // Any other date counts as a new day, an earlier one too. The day's records are reset before
    // this win is added, so it becomes win number one.
    if (_refs.latestWinDateVariable.Value().Date() != today) {
        _refs.latestWinDateVariable.SetValue(today);
        _refs.totalWinsTodayVariable.SetDefaultValue();
        _refs.bestScoreTodayVariable.SetDefaultValue();
        _refs.fewestMovesTodayVariable.SetDefaultValue();
        _refs.fastestWinTodayVariable.SetDefaultValue();
    }
    _refs.totalWinsTodayVariable.SetValue(_refs.totalWinsTodayVariable.Value() + 1);
    // Score, moves and time are read a step later, while the win is counted at once. A stored 120
    // moves against 95 now leaves 95.
    _refs.routines.CallAfter(0.0f, [this] {
        _refs.bestScoreTodayVariable.SetValue(std::max(_refs.bestScoreTodayVariable.Value(), _refs.scoreVariable.Value()));
        _refs.fewestMovesTodayVariable.SetValue(std::min(_refs.fewestMovesTodayVariable.Value(), Moves()));
        _refs.fastestWinTodayVariable.SetValue(std::min(_refs.fastestWinTodayVariable.Value(), Time()));
    });
}

}  // namespace tenfold
