#pragma once

#include <map>
#include <vector>

namespace tenfold {

// When, in a simulated play of a deal, a card was first uncovered and when it reached a foundation; move numbers
// count from 1 in history order, 0 means never.
struct GameSimulationCard {
    int Id = 0;
    int Uncover = 0;
    int ToFoundation = 0;
};

// The record of one simulated play, which a journey level sizes its goal against.
struct GameSimulationData {
    int TotalMoves = 0;
    // Number of empty columns -> the first move before which that many were empty.
    std::map<int, int> EmptyColumnsMoves;
    // Longest movable run on the board -> the first move before which it was that long.
    std::map<int, int> MaxSequenceMoves;
    std::vector<GameSimulationCard> Cards;
};

}  // namespace tenfold
