#pragma once

namespace tenfold {

// Which statistic a view shows (4 is not used).
enum class Stats {
    Unknown = 0,
    BestScore = 1,
    FewestMoves = 2,
    ShortestTime = 3,
    GamesWon = 5,
    GamesWonWithoutUndo = 6,
    GamesLost = 7,
    GamesWinRate = 8,
    BestWinStreak = 9,
    CurrentScore = 10,
    CurrentTime = 11,
    CurrentMoves = 12,
};

}  // namespace tenfold
