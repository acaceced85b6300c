#pragma once

#include <vector>

#include "flow/ScoreEvent.h"
#include "framework/ConfigurableVariables.h"
#include "framework/Events.h"
#include "rules/IGameSession.h"
#include "rules/Move.h"

namespace tenfold {

// Keeps the score of the game in play: reveal and run points from the board, the time bonus of a win, and the
// correction of every undo. The score never goes below zero.
class ScoringHandler {
public:
    struct Refs {
        IntVariable& scoreVariable;
        IntVariable& timeVariable;
        IGameSession& gameManager;
        MoveEvent& onMoveCompletedEvent;
        SimpleEvent& onGameCompletedEvent;
        ScoreEvent& onScoreEarnedEvent;
        IntVariable_Configurable& cardRevealConfig;
        IntVariable_Configurable& cardCompleteConfig;
        IntVariable_Configurable& timeBonusConfig;
        IntVariable_Configurable& undoConfig;
    };

    explicit ScoringHandler(Refs refs) : _refs(refs) {}
    ScoringHandler(const ScoringHandler&) = delete;
    ScoringHandler& operator=(const ScoringHandler&) = delete;
    ~ScoringHandler() { OnDisable(); }

    void OnEnable();
    void OnDisable();

    void AddScore(int points);
    int CardRevealScore() const { return _refs.cardRevealConfig.Value(); }
    int CardCompleteScore() const { return _refs.cardCompleteConfig.Value(); }

private:
    void OnMoveCompleted(const Move& move);
    void OnGameCompleted();

    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
