#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/JsonRecord.h"
#include "framework/Variable.h"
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

void from_json(const Json& json, MovesData& data);

// Written directly as text, read through the JSON reader.
struct MovesDataSerializer {
    static std::string ToText(const MovesData& data);
    static std::optional<MovesData> FromText(std::string_view text) { return JsonSerializer<MovesData>::FromText(text); }
};

using MovesDataVariable = Variable<MovesData, MovesDataSerializer>;

}  // namespace tenfold
