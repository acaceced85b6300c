#pragma once

#include "solver/SolverCard.h"

#include <array>
#include <vector>

namespace tenfold::solver {

constexpr int ColumnCount = 10;
constexpr int MaxCards = 104;

struct SolverColumn {
    std::vector<SolverCard> cards;  // deepest first
    int faceDown = 0;               // how many of the deepest cards lie face down
};

// A position as plain data: what the solver is asked about. Stock pile 0 is dealt first; its i-th card lands on
// column i.
struct SolverLayout {
    int runLength = 13;  // cards of a complete run, also the highest value in the deck
    std::array<SolverColumn, ColumnCount> columns;
    std::vector<std::vector<SolverCard>> stock;
    int runsLifted = 0;
    // The stricter rule of the wider game family, where the stock may only be dealt with every column filled. The
    // game itself deals whatever the board holds; this exists to compare the solver with others on their rules.
    bool classic = false;
};

}  // namespace tenfold::solver
