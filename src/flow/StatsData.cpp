/*
 * Maps a StatsData to a JSON object and back, which lets JsonSerializer, and so StatsVariable,
 * keep the record as text.
 */
#include "flow/StatsData.h"

namespace tenfold {

void to_json(Json& json, const StatsData& stats) {
    json = Json{{"BestScore", stats.BestScore},
                {"FewestMoves", stats.FewestMoves},
                {"ShortestTime", stats.ShortestTime},
                {"GamesWon", stats.GamesWon},
                {"GamesLost", stats.GamesLost},
                {"GamesWonWithoutUndo", stats.GamesWonWithoutUndo},
                {"BestWinStreak", stats.BestWinStreak}};
}

void from_json(const Json& json, StatsData& stats) {
    // The names must match the keys of to_json: a missing or null member raises no error and
    // leaves the field unchanged, 0 in a fresh record.
    ReadMember(json, "BestScore", stats.BestScore);
    ReadMember(json, "FewestMoves", stats.FewestMoves);
    ReadMember(json, "ShortestTime", stats.ShortestTime);
    ReadMember(json, "GamesWon", stats.GamesWon);
    ReadMember(json, "GamesLost", stats.GamesLost);
    ReadMember(json, "GamesWonWithoutUndo", stats.GamesWonWithoutUndo);
    ReadMember(json, "BestWinStreak", stats.BestWinStreak);
}

}  // namespace tenfold
