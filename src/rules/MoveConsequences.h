#pragma once

#include "framework/Event.h"
#include "rules/Move.h"

namespace tenfold {

class CardsManager;

// Which board columns a move refreshes (their last card turned up, their pick-up rule set again).
enum class ColumnRefresh {
    None = 0,
    // The column the cards left and the one they entered.
    FromAndTo = 1,
    Every = 2,
};

// What one move causes on the board, decided once by the rules; the move manager applies it to the layout and
// the board lays out and animates the same answer.
struct MoveConsequences {
    // Refreshed when the move is applied.
    ColumnRefresh refresh = ColumnRefresh::None;
    // A run (or the wand's Ace, ending its run) goes to a foundation: the refresh below waits for it to land.
    bool goesToFoundation = false;
    ColumnRefresh refreshOnLanding = ColumnRefresh::None;
    // The foundation pile a run went to, or -1.
    int foundation = -1;
    // The card a refresh turns up for the player, worth the reveal score, or -1.
    int revealedCardId = -1;
    // The run is home and `refreshOnLanding` has been applied: at once when nothing flies it.
    bool landed = false;
    // Raised again for a run that has landed since its move.
    bool isLanding = false;
};

// The layout must already show the move applied.
MoveConsequences DecideMoveConsequences(const Move& move, const CardsManager& cards);

// A move or a landing, with what it causes.
using MoveConsequencesEvent = Event<const Move&, const MoveConsequences&>;

}  // namespace tenfold
