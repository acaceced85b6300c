#pragma once

#include <vector>

#include "rules/GameModes.h"

namespace tenfold {

// How one automatic player's play of a deal ended.
struct AutomaticPlay {
    bool won = false;
    int moves = 0;
};

// Automatic players of one deal, for telling a player how their game compares. Each plays the deal through the
// result simulator on rules of its own: player 0 always takes the hint, and each next one is a little more likely,
// at every move, to take another useful move instead, so the field runs from the hint's own play to a careless
// one. A player's chances come from the deal's seed, so the same deal always meets the same field. Touches nothing
// of the game in play, so it may run on any thread.
class AutomaticPlayers {
public:
    static constexpr int PlayerCount = 20;
    // Player i leaves the hint with this chance times i.
    static constexpr float MistakeStep = 0.025f;
    // A play that has not ended by then counts as not won; a won deal takes a few hundred moves.
    static constexpr int MaxMoves = 1500;

    static std::vector<AutomaticPlay> Play(int seed, GameModes mode);
    // The percentage of the plays that a game of the player's beat: one not won, or won in more moves. A game not
    // won beats none.
    static float BeatenShare(const std::vector<AutomaticPlay>& plays, bool won, int moves);
};

}  // namespace tenfold
