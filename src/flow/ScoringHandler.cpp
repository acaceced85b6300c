/*
 * Turns three events into changes of one score variable, all through AddScore, which stops at
 * zero. Earned points arrive ready-made, while undos and wins are worked out here from configured
 * values.
 */
#include "flow/ScoringHandler.h"

#include <algorithm>

namespace tenfold {

void ScoringHandler::OnEnable() {
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.onMoveCompletedEvent.Subscribe([this](const Move& move) { OnMoveCompleted(move); }));
    _subscriptions.push_back(_refs.onGameCompletedEvent.Subscribe([this] { OnGameCompleted(); }));
    _subscriptions.push_back(_refs.onScoreEarnedEvent.Subscribe([this](int points, const Card&) { AddScore(points); }));
}

void ScoringHandler::OnDisable() {
    _subscriptions.clear();
}

void ScoringHandler::AddScore(int points) {
    _refs.scoreVariable.SetValue(std::max(0, _refs.scoreVariable.Value() + points));
}

void ScoringHandler::OnMoveCompleted(const Move& move) {
    if (!move.IsUndo) {
        return;
    }
    int points = move.IsMagicWandUsed() ? 0 : _refs.undoConfig.Value();
    // An undo that takes cards off the foundation returns their points: 13 cards at 10 points each
    // cost 130.
    if (move.FromLocation() == CardLocation::Foundation) {
        points -= CardCompleteScore() * static_cast<int>(move.CardIds().size());
    }
    // An undo back to the stock, or of a magic wand move, takes no reveal points.
    if (move.ShouldOpenCard() && move.ToLocation() != CardLocation::Stock && !move.IsMagicWandUsed()) {
        points -= CardRevealScore();
    }
    AddScore(points);
}

void ScoringHandler::OnGameCompleted() {
    if (_refs.gameManager.IsJourneyGame()) {
        return;
    }
    // Integer division, with the time raised to at least 1 so that it never divides by zero: 10000
    // over 300 gives 33.
    AddScore(_refs.timeBonusConfig.Value() / std::max(_refs.timeVariable.Value(), 1));
}

}  // namespace tenfold
