/*
 * Plays the current deal move by move and collects a record of it. A routine asks for one move at
 * a time and hands it to the move manager until none is offered; ParseMove, working on the layout
 * as it stands before a move is applied, fills the record along the way. The in-progress flag
 * spans the whole play, including its waits. The design-time run takes a longer path: it starts a
 * new game and resumes when the deal-completed event arrives.
 */
#include "rules/GameResultSimulator.h"

#include <algorithm>

#include "engine/Log.h"

namespace tenfold {

GameResultSimulator::~GameResultSimulator() { OnDisable(); }

void GameResultSimulator::OnEnable() {
    // Drops an earlier subscription and kills a running play, so enabling twice cannot react twice
    // to one deal. A killed play never reaches the line that clears the flag, hence the reset
    // below.
    OnDisable();
    _simulationInProgress = false;
    _dealCompletedSubscription = _refs.onCardsDealCompletedEvent.Subscribe([this] { OnCardsDealCompleted(); });
}

void GameResultSimulator::OnDisable() {
    _dealCompletedSubscription.Reset();
    _refs.routines.Kill(_playHandle);
}

void GameResultSimulator::SimulateGameResult(bool resetToInitialState, std::function<void()> onComplete) {
    const auto& settings = _refs.boardSettingsVariable.Value();
    _gameSimulationData = GameSimulationData{};
    const int cardCount = settings.CountOfCardsTotal();
    // Ids run from 0 without gaps, so a card's id is also its index in the list; the lookup in
    // ParseMove depends on this.
    for (int id = 0; id < cardCount; ++id) {
        _gameSimulationData.Cards.push_back(GameSimulationCard{id, 0, 0});
    }
    _simulationInProgress = true;
    _playHandle = _refs.routines.Start(PlayDeal(resetToInitialState, std::move(onComplete)));
}

Routine GameResultSimulator::PlayDeal(bool resetToInitialState, std::function<void()> onComplete) {
    co_await NextFrame{};
    PlayHints(MaxSimulatedMoves);
    // Read before the reset below, and counts the whole history, including moves made before the
    // play began.
    _gameSimulationData.TotalMoves = static_cast<int>(_refs.movesManager.CompletedMoves().size());
    if (resetToInitialState) {
        _refs.movesManager.Reset();
    }
    co_await WaitSeconds{0.5f};
    if (resetToInitialState) {
        _refs.cardsManager.InitializeCardsData();
        _refs.cardsManager.InitializeCardsLocations();
    }
    // Cleared before the callback, which therefore sees the simulation as finished.
    _simulationInProgress = false;
    if (onComplete) {
        onComplete();
    }
}

void GameResultSimulator::PlayHints(int maxMoves) {
    int played = 0;
    while (auto hint = _nextMove ? _nextMove() : _refs.hintsManager.GetNextMoveHint()) {
        // Checked only after another move was found, so a play that ends exactly at the limit is
        // not reported. With a limit of 3, the fourth move found is dropped.
        if (played++ >= maxMoves) {
            if (maxMoves == MaxSimulatedMoves) {
                Log::Error("GameResultSimulator", "the simulated play does not end; it is stopped");
            }
            return;
        }
        _refs.movesManager.DoMove(std::move(*hint), false);
    }
}

void GameResultSimulator::ParseMove(const Move& move) {
    if (!_simulationInProgress) {
        return;
    }
    auto& cards = _refs.cardsManager;
    auto& entries = _gameSimulationData.Cards;
    // The move is not in the history yet: with 4 completed moves, this one is number 5.
    const int number = static_cast<int>(_refs.movesManager.CompletedMoves().size()) + 1;
    auto entry = [&entries](int id) -> GameSimulationCard* {
        return id >= 0 && id < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(id)] : nullptr;
    };
    for (int id : move.CardIds()) {
        const Card* card = cards.GetCardWithId(id);
        GameSimulationCard* record = entry(id);
        if (card == nullptr || record == nullptr) {
            continue;
        }
        if (move.ToLocation() == CardLocation::Foundation && !card->IsCompleted()) {
            record->ToFoundation = number;
        }
        if (move.FromLocation() == CardLocation::Stock && record->Uncover == 0) {
            record->Uncover = number;
        }
    }
    if (move.FromLocation() == CardLocation::Board) {
        const auto& column = cards.GetCardsInColumn(move.FromColumnId());
        // Index of the card just above the moved ones: 4 when they start at 5, and -1 when the
        // whole column leaves, exposing nothing.
        const int above = move.FromIndex() - 1;
        if (above >= 0 && above < static_cast<int>(column.size())) {
            const Card& exposed = *column[static_cast<std::size_t>(above)];
            GameSimulationCard* record = entry(exposed.ID());
            if (exposed.CanBeUncovered() && record != nullptr && record->Uncover == 0) {
                record->Uncover = number;
            }
        }
    }
    // try_emplace keeps the first number for a count: one empty column before move 12 and again
    // before move 20 stays at 12.
    _gameSimulationData.EmptyColumnsMoves.try_emplace(cards.CountOfEmptyColumns(), number);
    _gameSimulationData.MaxSequenceMoves.try_emplace(LongestMovableRun(), number);
}

int GameResultSimulator::LongestMovableRun() const {
    const auto& cards = _refs.cardsManager;
    int longest = 0;
    for (int column = 0; column < cards.CountOfBoardColumns(); ++column) {
        const auto& pile = cards.GetCardsInColumn(column);
        const auto count = std::count_if(pile.begin(), pile.end(), [](const CardPtr& card) { return card->IsInteractable(); });
        longest = std::max(longest, static_cast<int>(count));
    }
    return longest;
}

void GameResultSimulator::SimulateGame(bool journeyGame, bool resetToInitialState, std::function<void()> onComplete) {
    SimulateGameResult(resetToInitialState, [this, journeyGame, onComplete = std::move(onComplete)] {
        _isProcessing = false;
        _refs.debugSeedVariable.SetValue(0);
        if (journeyGame) {
            auto& journey = _refs.journeysGameplayLogic;
            _seed = journey.GoalSeed();
            journey.InitializeGoal(_refs.cardsManager, _gameSimulationData);
            journey.SaveGoal();
        }
        if (onComplete) {
            onComplete();
        }
    });
}

void GameResultSimulator::SimulateJourneyGameMoves(const std::function<void()>& onCompleted) {
    _simulationInProgress = true;
    const auto& journey = _refs.journeysGameplayLogic;
    // The sub-goal is a percentage of the goal's total moves, with the fraction cut off: 50 of 125
    // gives 62.
    const int moves = static_cast<int>(journey.GoalSubGoalValue() / 100.0 * journey.GoalTotalMoves());
    PlayHints(std::min(moves, MaxSimulatedMoves));
    _refs.movesManager.SaveData();
    if (onCompleted) {
        onCompleted();
    }
    _simulationInProgress = false;
}

void GameResultSimulator::SimulateGameResult() {
    if (_gameMode == GameModes::Unknown) {
        _logs = "ERROR!\nSelect Game Mode to continue!";
        return;
    }
    _isProcessing = true;
    _logs += "\n\nStarting simulation process...";
    for (auto* variable : _refs.gameModeVariables) {
        variable->SetValue(_gameMode);
    }
    if (_useRandomSeed) {
        _seed = _refs.random.Range(1000, 99999);
    }
    // Mode and seed must be set before the event below starts the new game.
    _refs.debugSeedVariable.SetValue(_seed);
    _refs.onNewGameStartedEvent.Invoke();
}

void GameResultSimulator::OnCardsDealCompleted() {
    // Deals that the design-time run did not ask for are left alone.
    if (_isProcessing) {
        SimulateGame(false, false, nullptr);
    }
}

}  // namespace tenfold
