#include "solver/MoveGenerator.h"

#include <bit>

namespace tenfold::solver {

namespace {

struct Column {
    const SolverCard* cards;
    int length;
    int faceDown;
    int run;
    SolverCard last;
};

// What move generation reads of a position, worked out once.
struct Board {
    Column columns[ColumnCount];
    bool stockEmpty;
    bool focused;
    bool liftPending;  // any move lifts a waiting run, so even moving a whole column into an empty one counts
    int firstEmpty = -1;
    int emptyColumns = 0;
    // The columns, one bit each, whose last card has the value, and those that are empty: a run's destinations are
    // read from a few of these instead of asking every column.
    std::uint16_t endingIn[16] = {};
    std::uint16_t empty = 0;
};

SolverMove MakeMove(int from, int index, int to) {
    return {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(to)};
}

// Runs of one suit that the empty columns let a compound move carry: twice as many with every spare column.
int CarriableRuns(int spareEmptyColumns) { return 1 << (spareEmptyColumns < 12 ? spareEmptyColumns : 12); }

int AddSingleMoves(const Board& board, int from, MoveGenerator::MoveList& moves, int count) {
    const Column& source = board.columns[from];
    const int run = source.run;
    const int length = source.length;
    const int lastValue = CardValue(source.last);
    const int base = length - run;
    const bool sitsOnFittingCard = base > source.faceDown && FitsOn(source.cards[base - 1], source.cards[base]);
    unsigned destinations = 0;
    for (int value = lastValue + 1; value <= lastValue + run && value < 16; ++value) {
        destinations |= board.endingIn[value];
    }
    // With the stock empty the empty columns are alike, and a whole column moved into one is no move.
    const bool oneEmptyColumn = board.stockEmpty || board.focused;
    destinations |= oneEmptyColumn ? (board.firstEmpty >= 0 ? 1u << board.firstEmpty : 0u) : board.empty;
    destinations &= ~(1u << from);
    for (; destinations != 0; destinations &= destinations - 1) {
        const int to = std::countr_zero(destinations);
        const Column& destination = board.columns[to];
        if (destination.length > 0) {
            const int k = CardValue(destination.last) - lastValue;
            const bool joins = ContinuesRun(destination.last, source.cards[length - k]);
            // Focused play splits a run of one suit only to join its end to a run of the same suit, and carries a
            // run from a card it fits on only to one where it fits better.
            const bool forNothing = board.focused && !joins && (k < run || sitsOnFittingCard);
            if (!forNothing) {
                moves[count++] = MakeMove(from, length - k, to);
            }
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

int AddCompoundMoves(const Board& board, int from, MoveGenerator::MoveList& moves, int count) {
    const Column& source = board.columns[from];
    const SolverCard* cards = source.cards;
    int runs = 1;
    for (int start = source.length - 2; start >= source.faceDown; --start) {
        if (!FitsOn(cards[start], cards[start + 1])) {
            break;
        }
        runs += ContinuesRun(cards[start], cards[start + 1]) ? 0 : 1;
        const bool startsRun = start == source.faceDown || !ContinuesRun(cards[start - 1], cards[start]);
        if (runs < 2 || !startsRun) {
            continue;
        }
        for (int to = 0; to < ColumnCount; ++to) {
            if (to == from) {
                continue;
            }
            if (board.columns[to].length > 0) {
                if (FitsOn(board.columns[to].last, cards[start]) && runs <= CarriableRuns(board.emptyColumns)) {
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
    Board board;
    board.stockEmpty = state.DealsDone() >= game.stockPiles;
    board.focused = scope == Scope::Focused;
    board.liftPending = state.HasCompleteRun(game.runLength);
    const SolverCard* cards = state.Cards(0);
    for (int c = 0; c < ColumnCount; ++c) {
        Column& column = board.columns[c];
        column = {cards, state.Length(c), state.FaceDown(c), 0, 0};
        if (column.length == 0) {
            ++board.emptyColumns;
            board.firstEmpty = board.firstEmpty < 0 ? c : board.firstEmpty;
            board.empty |= static_cast<std::uint16_t>(1u << c);
        } else {
            column.run = SolverState::RunAtEnd(cards, column.length, column.faceDown);
            column.last = cards[column.length - 1];
            board.endingIn[CardValue(column.last)] |= static_cast<std::uint16_t>(1u << c);
        }
        cards += column.length;
    }
    int count = 0;
    for (int from = 0; from < ColumnCount; ++from) {
        if (board.columns[from].run == 0) {
            continue;
        }
        count = AddSingleMoves(board, from, moves, count);
        if (board.emptyColumns > 0) {
            count = AddCompoundMoves(board, from, moves, count);
        }
    }
    if (!board.stockEmpty && !(game.classic && board.emptyColumns > 0)) {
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
