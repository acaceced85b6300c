#pragma once

#include "rules/CardSuit.h"
#include "rules/CardValue.h"

namespace tenfold {

class CardsManager;
struct GameSimulationData;

// What the rules ask of the journey level in play and of its goal record.
class IJourneyGameplay {
public:
    virtual ~IJourneyGameplay() = default;
    // The goal type in force is quick_game (a short deck of SubGoalValue values per suit).
    virtual bool IsQuickGameGoal() const = 0;
    // The goal type in force is uncover (turn up the goal's card).
    virtual bool IsUncoverGoal() const = 0;
    virtual int GoalSubGoalValue() const = 0;
    virtual int GoalSeed() const = 0;
    virtual int GoalTotalMoves() const = 0;
    virtual CardValue GoalCardValue() const = 0;
    virtual CardSuit GoalCardSuit() const = 0;
    virtual bool IsJourneyGameWon() const = 0;
    virtual bool IsJourneyGameFinished() const = 0;
    virtual void OnJourneyGameCompleted() = 0;
    // Sizes the goal record against the simulated play of the deal, then saves it.
    virtual void InitializeGoal(const CardsManager& cardsManager, const GameSimulationData& simulation) = 0;
    virtual void SaveGoal() = 0;
};

}  // namespace tenfold
