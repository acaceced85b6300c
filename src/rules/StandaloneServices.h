#pragma once

#include <functional>

#include "rules/IBoardAnimations.h"
#include "rules/IDailyChallengeState.h"
#include "rules/IDealSeedSource.h"
#include "rules/IGamePopups.h"
#include "rules/IGameSession.h"
#include "rules/IGameSimulation.h"
#include "rules/IInputLock.h"
#include "rules/IJourneyGameplay.h"

namespace tenfold {

// The plain stand-ins for the game's other managers when the rules run on their own (a regular game with no daily
// challenge, no journey and no locked input, dealt from a seed the caller chooses), and for the systems the game
// itself does not have yet.

class ChosenSeedSource : public IDealSeedSource {
public:
    int seed = 0;
    int GetSeed() override { return seed; }
};

class NoDailyChallenge : public IDailyChallengeState {
public:
    bool IsActive() const override { return false; }
    int Seed() const override { return 0; }
    void CompleteChallenge() override {}
};

class RegularGameSession : public IGameSession {
public:
    bool IsJourneyGame() const override { return false; }
    void StopTimer() override {}
};

class UnlockedInput : public IInputLock {
public:
    bool IsInputsLocked() const override { return false; }
};

// No board: nothing flies, and a lifted run is home at once.
class NoBoard : public IBoardAnimations {
public:
    bool IsDealInFlight() const override { return false; }
    bool FliesRunsHome() const override { return false; }
};

class NoPopups : public IGamePopups {
public:
    void ShowNoMovesPopup() override {}
    void ShowWildCardsSelectionPopup() override {}
};

// No journey level; a short deck of `quickGameValues` values per suit stands for the journey's quick game.
class NoJourney : public IJourneyGameplay {
public:
    int quickGameValues = 13;
    bool IsQuickGameGoal() const override { return quickGameValues != 13; }
    bool IsUncoverGoal() const override { return false; }
    int GoalSubGoalValue() const override { return quickGameValues; }
    int GoalSeed() const override { return 0; }
    int GoalTotalMoves() const override { return 0; }
    CardValue GoalCardValue() const override { return CardValue::Ace; }
    CardSuit GoalCardSuit() const override { return CardSuit::Spade; }
    bool IsJourneyGameWon() const override { return false; }
    bool IsJourneyGameFinished() const override { return false; }
    void OnJourneyGameCompleted() override {}
    void InitializeGoal(const CardsManager&, const GameSimulationData&) override {}
    void SaveGoal() override {}
};

}  // namespace tenfold
