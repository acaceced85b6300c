/*
 * Lifts finished runs off the board and decides what follows a move. After a forward move,
 * CheckCompletionAfterMove scans the columns: without a completion it schedules a board check that
 * looks for a stuck game, and with one it waits for animations and locks before testing for the
 * end of the game. These waits run as routines whose handles let a newer move cancel them.
 * Autocomplete feeds hinted moves through the same DoMove path, one per timer step.
 */
#include "rules/HintsManager.h"
#include "rules/MovesManager.h"

#include <utility>

namespace tenfold {

bool MovesManager::CompleteColumn(int columnId) {
    auto& cards = _refs.cardsManager;
    cards.CheckDataCorrupted(true);
    const int n = BoardSettings().CountOfCardsInFoundation;
    const auto& column = cards.GetCardsInColumn(columnId);
    const int size = static_cast<int>(column.size());
    if (n < 1 || size < n) {
        return false;
    }
    const Card& ace = *column.back();
    // The run is the last n cards: with n = 13 and 16 cards in the column, it starts at index 3.
    const Card& king = *column[static_cast<std::size_t>(size - n)];
    // Only the end values and the suits are compared; the order of the cards between them rests on
    // the first card being interactable.
    if (ace.Value() != CardValue::Ace || king.ValueNumber() != n || !king.IsInteractable()) {
        return false;
    }
    CardIdList ids;
    for (int i = size - n; i < size; ++i) {
        const Card& card = *column[static_cast<std::size_t>(i)];
        if (card.Suit() != ace.Suit()) {
            return false;
        }
        ids.push_back(card.ID());
    }
    // Integer division gives the next free pile: 26 cards home with 13 per pile yields index 2,
    // the third pile.
    const int foundation = cards.GetCountOfCardsInFoundation() / n;
    if (foundation >= static_cast<int>(cards.Settings().CountOfColumnsInFoundation)) {
        return false;
    }
    // This is read before DoMove, which changes the column. With 16 cards and a run of 13, the
    // card tested is at index 2.
    const bool shouldOpenCard = size > n && !column[static_cast<std::size_t>(size - n - 1)]->IsOpened();
    DoMove(Move(MoveType::General, std::move(ids), CardLocation::Board, CardLocation::Foundation, columnId, foundation,
                king.Index(), shouldOpenCard),
           false);
    _refs.onSeriesPlacedEvent.Invoke(foundation, false);
    return true;
}

// The move is held by value because the routine outlives the call that started it. A wand move
// counts as a completion without a scan.
Routine MovesManager::CheckCompletionAfterMove(Move move) {
    bool completed = move.IsMagicWandUsed();
    RoutineHandle self;
    if (!completed && move.FromLocation() == CardLocation::Stock) {
        // DoMove drops general moves during a deal, so lifting a run has to wait until the deal
        // has finished.
        co_await WaitUntil{[this] { return !ShouldWaitStockCardsAnimation(); }};
        // Resumed, this check is the pending one, and a run lifted now would cancel it before it reaches the
        // game-over check. It steps aside while it scans, as a check scanning in its first step does.
        self = std::exchange(_completionCheckHandle, RoutineHandle{});
    }
    if (!completed) {
        for (int column = 0; column < _refs.cardsManager.CountOfBoardColumns(); ++column) {
            if (CompleteColumn(column)) {
                completed = true;
                // One lift is enough here, because its own DoMove starts another check that scans
                // the columns again.
                break;
            }
        }
    }
    if (self) {
        // With the handle back in place, a later move can cancel this check again.
        _completionCheckHandle = self;
    }
    auto& journey = _refs.journeysGameplayLogic;
    if (_refs.gameManager.IsJourneyGame()) {
        // A journey game can be won or finished by a move that completes no run.
        completed = completed || journey.IsJourneyGameWon() || journey.IsJourneyGameFinished();
    }
    if (!completed) {
        CheckBoardState(0.5f);
        co_return;
    }
    // A board check still pending could show the no-moves popup while the completion is being
    // played out.
    _refs.routines.Kill(_boardCheckHandle);
    co_await NextFrame{};
    co_await WaitUntil{[this] { return !_refs.inGameChestProcessingVariable.Value(); }};
    co_await WaitUntil{[this] { return !_refs.inputsHandler.IsInputsLocked(); }};
    if (journey.IsUncoverGoal()) {
        co_await WaitUntil{[this] { return !ForcedOpenGoalCardShown(); }};
    }
    co_await WaitUntil{[this] { return _refs.animationsProcessesVariable.IsEmpty(); }};
    co_await WaitSeconds{1.0f};
    // The second wait catches animations that began during the one-second pause.
    co_await WaitUntil{[this] { return _refs.animationsProcessesVariable.IsEmpty(); }};
    _refs.routines.Kill(_gameOverCheckHandle);
    _gameOverCheckHandle = _refs.routines.Start(GameOverCheckNextFrame());
}

bool MovesManager::ForcedOpenGoalCardShown() const {
    const auto& journey = _refs.journeysGameplayLogic;
    for (const auto& card : _refs.cardsManager.AvailableCards()) {
        if (card->ForcedOpen() && card->Value() == journey.GoalCardValue() && card->Suit() == journey.GoalCardSuit()) {
            return true;
        }
    }
    return false;
}

Routine MovesManager::GameOverCheckNextFrame() {
    // The one-frame delay runs under its own handle, so a move made in that frame still cancels
    // the game-over check.
    co_await NextFrame{};
    CheckForGameOver();
    CheckBoardState(0.5f);
}

void MovesManager::CheckBoardState(float delay) {
    // Restarting the routine means that only the latest request counts and the delay begins anew.
    _refs.routines.Kill(_boardCheckHandle);
    _boardCheckHandle = _refs.routines.Start(BoardCheck(delay));
}

Routine MovesManager::BoardCheck(float delay) {
    co_await WaitSeconds{delay};
    co_await WaitUntil{[this] { return !ShouldWaitStockCardsAnimation(); }};
    // The setting is tested first, so the hint search is skipped when the popup is turned off.
    if (_refs.autoNoMovesPopupConfig.Value() && IsStuck()) {
        _refs.popups.ShowNoMovesPopup();
    }
    _refs.onBoardRefreshedEvent.Invoke();
}

void MovesManager::CheckForGameOver() {
    // A journey game ends by its own goal, other games when no uncompleted card remains.
    const bool over = _refs.gameManager.IsJourneyGame() ? _refs.journeysGameplayLogic.IsJourneyGameFinished()
                                                         : !_refs.cardsManager.HasUncompletedCards();
    if (over) {
        CompleteGame();
    }
}

void MovesManager::CompleteGame() {
    _refs.gameManager.StopTimer();
    _refs.onGameCompletedEvent.Invoke();
    _refs.onGameFinishedPerformanceEvent.Invoke();
    // An active daily challenge takes precedence; a won journey is reported only when none is
    // active.
    if (_refs.dailyChallengesManager.IsActive()) {
        _refs.dailyChallengesManager.CompleteChallenge();
    } else if (_refs.journeysGameplayLogic.IsJourneyGameWon()) {
        _refs.journeysGameplayLogic.OnJourneyGameCompleted();
    }
}

bool MovesManager::IsStuck() const {
    return _refs.cardsManager.HasUncompletedCards() && !_refs.hintsManager.GetNextMoveHint().has_value();
}

void MovesManager::OnAutocompleteClicked() {
    // The click is a toggle, so the state is read before Kill ends the routine. The limit passed
    // below is the largest 32-bit int, in effect no limit.
    const bool wasRunning = _refs.routines.IsRunning(_autocompleteHandle);
    _refs.routines.Kill(_autocompleteHandle);
    if (!wasRunning) {
        AutocompleteGame(2147483647, nullptr);
    }
}

void MovesManager::AutocompleteGame(int maxMovesCount, std::function<void()> onComplete) {
    auto hint = _refs.hintsManager.GetNextMoveHint();
    if (!hint || maxMovesCount <= 0) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    const int remaining = maxMovesCount - 1;
    float speed = _refs.currentAnimationSpeedVariable.Value();
    // Written as a negation, the test also replaces NaN with 1, which keeps the division below
    // valid.
    if (!(speed > 0.0f)) {
        speed = 1.0f;
    }
    // The next step is scheduled before the move is made, so autocomplete already counts as
    // running while the move's listeners are called. At speed 2 the pause is 0.15 seconds.
    _autocompleteHandle = _refs.routines.CallAfter(
        0.3f / speed, [this, remaining, onComplete] { AutocompleteGame(remaining, onComplete); });
    DoMove(std::move(*hint), false);
    _refs.gameManager.StopTimer();
}

void MovesManager::SimulateGameResultClicked() {
    // Moves made in a simulation start no checks of their own, so the game-over test is handed
    // over as the callback.
    _refs.gameResultSimulator.SimulateGameResult(false, [this] { CheckForGameOver(); });
}

void MovesManager::Debug_CompleteGame() {
    // Autocomplete is stopped first so that no further move follows the forced ending.
    _refs.routines.Kill(_autocompleteHandle);
    _refs.debugWinJourneyGameVariable.SetValue(true);
    _refs.cardsManager.PrepareForGameCompletion();
    CompleteGame();
}

}  // namespace tenfold
