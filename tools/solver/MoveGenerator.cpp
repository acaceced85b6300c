#include "solver/MoveGenerator.h"

namespace tenfold::solver {

namespace {

struct Board {
    bool stockEmpty;
    bool focused;
    bool liftPending;  // any move lifts a waiting run, so even moving a whole column into an empty one counts
    int firstEmpty = -1;
    int emptyColumns = 0;
};

SolverMove MakeMove(int from, int index, int to) {
    return {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(to)};
}

// Runs of one suit that the empty columns let a compound move carry: twice as many with every spare column.
int CarriableRuns(int spareEmptyColumns) { return 1 << (spareEmptyColumns < 12 ? spareEmptyColumns : 12); }

int AddSingleMoves(const SolverState& state, const Board& board, int from, MoveGenerator::MoveList& moves,
                   int count) {
    const int run = state.MovableRun(from);
    const int length = state.Length(from);
    const int lastValue = CardValue(state.Last(from));
    const SolverCard* cards = state.Cards(from);
    const int base = length - run;
    const bool sitsOnFittingCard = base > state.FaceDown(from) && FitsOn(cards[base - 1], cards[base]);
    for (int to = 0; to < ColumnCount; ++to) {
        if (to == from) {
            continue;
        }
        if (state.Length(to) > 0) {
            const int k = CardValue(state.Last(to)) - lastValue;
            // Focused play splits a run of one suit only to join its end to a run of the same suit.
            const bool joins = k >= 1 && k <= run && ContinuesRun(state.Last(to), state.Cards(from)[length - k]);
            const bool splitsForNothing = board.focused && k < run && !joins;
            // Nor does it carry a run from one card that fits it to another that fits it no better.
            const bool swapsForNothing = board.focused && k == run && sitsOnFittingCard && !joins;
            if (k >= 1 && k <= run && !splitsForNothing && !swapsForNothing) {
                moves[count++] = MakeMove(from, length - k, to);
            }
            continue;
        }
        // With the stock empty the empty columns are alike, and a whole column moved into one is no move.
        if ((board.stockEmpty || board.focused) && to != board.firstEmpty) {
            continue;
        }
        const bool wholeColumnIsOneRun = run == length && !board.liftPending;
        if (board.focused && wholeColumnIsOneRun) {
            continue;
        }
        const int largest = (board.stockEmpty && wholeColumnIsOneRun) ? run - 1 : run;
        for (int k = board.focused ? run : 1; k <= largest; ++k) {
            moves[count++] = MakeMove(from, length - k, to);
        }
    }
    return count;
}

int AddCompoundMoves(const SolverState& state, const Board& board, int from, MoveGenerator::MoveList& moves,
                     int count) {
    const int length = state.Length(from);
    const SolverCard* cards = state.Cards(from);
    const int faceDown = state.FaceDown(from);
    int runs = 1;
    for (int start = length - 2; start >= faceDown; --start) {
        if (!FitsOn(cards[start], cards[start + 1])) {
            break;
        }
        runs += ContinuesRun(cards[start], cards[start + 1]) ? 0 : 1;
        const bool startsRun = start == faceDown || !ContinuesRun(cards[start - 1], cards[start]);
        if (runs < 2 || !startsRun) {
            continue;
        }
        for (int to = 0; to < ColumnCount; ++to) {
            if (to == from) {
                continue;
            }
            if (state.Length(to) > 0) {
                if (FitsOn(state.Last(to), cards[start]) && runs <= CarriableRuns(board.emptyColumns)) {
                    moves[count++] = MakeMove(from, start, to);
                }
            } else if (to == board.firstEmpty && start > 0 && runs <= CarriableRuns(board.emptyColumns - 1)) {
                moves[count++] = MakeMove(from, start, to);
            }
        }
    }
    return count;
}

}  // namespace

int MoveGenerator::Generate(const SolverState& state, const SolverGame& game, Scope scope, MoveList& moves) {
    Board board{state.DealsDone() >= game.stockPiles, scope == Scope::Focused, state.HasCompleteRun(game.runLength)};
    for (int c = 0; c < ColumnCount; ++c) {
        if (state.Length(c) == 0) {
            ++board.emptyColumns;
            if (board.firstEmpty < 0) {
                board.firstEmpty = c;
            }
        }
    }
    int count = 0;
    for (int from = 0; from < ColumnCount; ++from) {
        if (state.MovableRun(from) == 0) {
            continue;
        }
        count = AddSingleMoves(state, board, from, moves, count);
        if (board.emptyColumns > 0) {
            count = AddCompoundMoves(state, board, from, moves, count);
        }
    }
    if (!board.stockEmpty) {
        moves[count++] = SolverMove::StockDeal();
    }
    return count;
}

int MoveGenerator::RunsFrom(const SolverState& state, int column, int index) {
    const int length = state.Length(column);
    if (index < state.FaceDown(column) || index >= length) {
        return 0;
    }
    const SolverCard* cards = state.Cards(column);
    int runs = 1;
    for (int i = index + 1; i < length; ++i) {
        if (!FitsOn(cards[i - 1], cards[i])) {
            return 0;
        }
        runs += ContinuesRun(cards[i - 1], cards[i]) ? 0 : 1;
    }
    return runs;
}

}  // namespace tenfold::solver
