#pragma once

#include <vector>

#include "framework/JsonRecord.h"
#include "framework/RecordVariable.h"
#include "rules/Move.h"

namespace tenfold {

// The move history of the game in play with its counters.
struct MovesData {
    std::vector<Move> CompletedMoves;
    int TotalUndosUsed = 0;
    int TotalHintsUsed = 0;
    int TotalWandsUsed = 0;
    int TotalWildCardsUsed = 0;

    void Reset();
    void Add(const Move& move) { CompletedMoves.push_back(move); }
    // Counts one undo and takes the latest entry, the move being undone, off the history.
    void Remove();
};

void to_json(Json& json, const MovesData& data);
void from_json(const Json& json, MovesData& data);

using MovesDataVariable = RecordVariable<MovesData>;

}  // namespace tenfold
