#pragma once

#include "solver/SolverCard.h"
#include "solver/SolverGame.h"
#include "solver/SolverLayout.h"
#include "solver/SolverMove.h"

#include <array>
#include <cstdint>

namespace tenfold::solver {

// One position in 128 bytes: the board's cards column after column, one byte each, with each column's length and
// face-down count. The stock is not copied: the number of deals done says which piles are left in the SolverGame.
class SolverState {
public:
    static SolverState FromLayout(const SolverLayout& layout);

    // The position after `move`, with every uncovered card turned up and every complete run lifted, as in play.
    SolverState Apply(SolverMove move, const SolverGame& game) const;

    int Length(int column) const { return _length[column]; }
    int FaceDown(int column) const { return _faceDown[column]; }
    int Offset(int column) const;
    const SolverCard* Cards(int column) const { return _cards.data() + Offset(column); }
    SolverCard Last(int column) const { return Cards(column)[_length[column] - 1]; }
    // Length of the face-up run of one suit at the column's end: the cards that may be picked up.
    int MovableRun(int column) const;
    static int RunAtEnd(const SolverCard* cards, int length, int faceDown);

    // A complete run that still waits at a column's end: only a dealt position can hold one, since the game lifts
    // runs after a move.
    bool HasCompleteRun(int runLength) const;

    int DealsDone() const { return _dealsDone; }
    int RunsLifted() const { return _runsLifted; }
    int CardsOnBoard() const;
    bool HasEmptyColumn() const;
    bool IsWon(const SolverGame& game) const { return CardsOnBoard() == 0 && _dealsDone == game.stockPiles; }

    // Once the stock is empty the columns are interchangeable, so the hash ignores their order. It is the sum of a
    // term for the counts and one for each column, so that a move, which changes two columns, can be hashed from
    // the terms of the position it starts from.
    std::uint64_t Hash(bool columnsInterchangeable) const;
    std::uint64_t ColumnHash(int column, bool columnsInterchangeable) const;
    std::uint64_t CountsHash() const { return CountsHash(_dealsDone, _runsLifted); }
    static std::uint64_t CountsHash(int dealsDone, int runsLifted);

    friend bool operator==(const SolverState&, const SolverState&) = default;

private:
    void MoveCards(int from, int index, int to);
    void Deal(const SolverGame& game);
    void TurnUpLastCard(int column);
    void LiftCompleteRuns(int runLength);
    bool IsCompleteRunAtEnd(const SolverCard* cards, int column, int runLength) const;

    std::array<SolverCard, MaxCards> _cards{};
    std::array<std::uint8_t, ColumnCount> _length{};
    std::array<std::uint8_t, ColumnCount> _faceDown{};
    std::uint8_t _dealsDone = 0;
    std::uint8_t _runsLifted = 0;
    std::uint16_t _unused = 0;
};

static_assert(sizeof(SolverState) == 128);

}  // namespace tenfold::solver
