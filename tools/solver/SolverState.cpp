/*
 * Keeps a position's cards packed column after column without gaps, so that where a column starts
 * follows from the lengths before it. A move or a deal works on a copy, shifting bytes and
 * updating lengths together, then turns up uncovered cards and lifts complete runs. The bytes
 * behind the last card stay zero, because equality compares the whole array. Hashes are sums of
 * separate terms for the columns and the counts.
 */
#include "solver/SolverState.h"

#include "solver/ColumnHash.h"

#include <algorithm>
#include <cstring>

namespace tenfold::solver {

// Cards beyond MaxCards are dropped, and a face-down count is held within its column's length.
// Nothing is turned up or lifted here, so a complete run in the layout stays on the board.
SolverState SolverState::FromLayout(const SolverLayout& layout) {
    SolverState state;
    int offset = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        const auto& column = layout.columns[c];
        const int length = std::min<int>(static_cast<int>(column.cards.size()), MaxCards - offset);
        std::copy_n(column.cards.begin(), length, state._cards.begin() + offset);
        state._length[c] = static_cast<std::uint8_t>(length);
        state._faceDown[c] = static_cast<std::uint8_t>(std::clamp(column.faceDown, 0, length));
        offset += length;
    }
    state._runsLifted = static_cast<std::uint8_t>(layout.runsLifted);
    return state;
}

// The lengths summed eight at a time: a multiply gathers a word's bytes into its top one, and no sum of lengths
// reaches 256, so no byte carries into the next. Every card lookup goes through here.
int SolverState::Offset(int column) const {
    constexpr std::uint64_t EveryByte = 0x0101010101010101ULL;
    std::uint64_t first = 0;
    std::memcpy(&first, _length.data(), sizeof first);
    if (column < 8) {
        // On a little-endian machine column 0 is the lowest byte, so for column 3 the mask keeps
        // the low 24 bits: lengths 6, 6, 6 give 18. Column 0 is set apart because shifting by all
        // 64 bits is undefined.
        const std::uint64_t kept = column == 0 ? 0 : first & (~std::uint64_t{0} >> (64 - 8 * column));
        return static_cast<int>((kept * EveryByte) >> 56);
    }
    // Columns 8 and 9 lie outside the word and are added singly; asking for ColumnCount gives the
    // total of all cards.
    int offset = static_cast<int>((first * EveryByte) >> 56);
    for (int c = 8; c < column; ++c) {
        offset += _length[c];
    }
    return offset;
}

int SolverState::MovableRun(int column) const { return RunAtEnd(Cards(column), _length[column], _faceDown[column]); }

// Walks up from the last card and stops at the face-down ones, even where such a card would
// continue the run. An empty column counts as 0, as its length equals its face-down count.
int SolverState::RunAtEnd(const SolverCard* cards, int length, int faceDown) {
    if (length == faceDown) {
        return 0;
    }
    int run = 1;
    while (run < length - faceDown && ContinuesRun(cards[length - run - 1], cards[length - run])) {
        ++run;
    }
    return run;
}

int SolverState::CardsOnBoard() const { return Offset(ColumnCount); }

bool SolverState::HasEmptyColumn() const {
    return std::find(_length.begin(), _length.end(), 0) != _length.end();
}

bool SolverState::HasCompleteRun(int runLength) const {
    const SolverCard* cards = _cards.data();
    for (int c = 0; c < ColumnCount; ++c) {
        if (IsCompleteRunAtEnd(cards, c, runLength)) {
            return true;
        }
        // Stepping by each length spares an Offset call for every column.
        cards += _length[c];
    }
    return false;
}

bool SolverState::IsCompleteRunAtEnd(const SolverCard* cards, int column, int runLength) const {
    const int length = _length[column];
    // The count of face-up cards is tested first, so that a last card exists before it is read;
    // the walk along the run comes last, as the costliest test.
    return length - _faceDown[column] >= runLength && CardValue(cards[length - 1]) == 1 &&
           RunAtEnd(cards, length, _faceDown[column]) >= runLength;
}

SolverState SolverState::Apply(SolverMove move, const SolverGame& game) const {
    SolverState next = *this;
    if (move.IsDeal()) {
        next.Deal(game);
    } else {
        next.MoveCards(move.from, move.index, move.to);
        // Turned up before the Ace test below, which has to see the uncovered card.
        next.TurnUpLastCard(move.from);
        // A complete run ends in an Ace: on the cards that moved, or (in a deck of one value) the card turned up.
        const bool aceAtSourceEnd = next._length[move.from] > 0 && CardValue(next.Last(move.from)) == 1;
        // Without an Ace at either end no run was completed, and the pass over all columns is
        // spared.
        if (CardValue(next.Last(move.to)) == 1 || aceAtSourceEnd) {
            next.LiftCompleteRuns(game.runLength);
        }
        return next;
    }
    // A deal can complete a run on any column it reaches, so all are looked at.
    next.LiftCompleteRuns(game.runLength);
    return next;
}

// Takes the cards aside first, since closing the gap overwrites them. For lengths 5, 3, 4 and two
// cards moved from column 0 to column 1, the destination ends at 3 + 3 = 6, and the 4 bytes of
// column 2 shift up by two.
void SolverState::MoveCards(int from, int index, int to) {
    const int count = _length[from] - index;
    SolverCard moved[MaxCards];
    SolverCard* source = _cards.data() + Offset(from);
    std::memcpy(moved, source + index, static_cast<std::size_t>(count));
    const int total = CardsOnBoard();
    // Close the gap in the source column, then open one at the end of the destination.
    const int sourceEnd = static_cast<int>(source - _cards.data()) + _length[from];
    std::memmove(source + index, source + _length[from], static_cast<std::size_t>(total - sourceEnd));
    // Must be set before the destination's end is worked out: Offset sums the lengths, and a
    // column to the right has just slid down.
    _length[from] = static_cast<std::uint8_t>(index);
    const int destinationEnd = Offset(to) + _length[to];
    std::memmove(_cards.data() + destinationEnd + count, _cards.data() + destinationEnd,
                 static_cast<std::size_t>(total - count - destinationEnd));
    std::memcpy(_cards.data() + destinationEnd, moved, static_cast<std::size_t>(count));
    _length[to] = static_cast<std::uint8_t>(_length[to] + count);
}

// Changes nothing once the piles are used up.
void SolverState::Deal(const SolverGame& game) {
    if (_dealsDone >= game.stockPiles) {
        return;
    }
    const int pileSize = game.stockSizes[_dealsDone];
    const auto& pile = game.stock[_dealsDone];
    // Insert from the last column backwards so that the offsets of the columns still to fill do not move.
    int total = CardsOnBoard();
    for (int c = pileSize - 1; c >= 0; --c) {
        const int end = Offset(c) + _length[c];
        std::memmove(_cards.data() + end + 1, _cards.data() + end, static_cast<std::size_t>(total - end));
        _cards[end] = pile[c];
        // The face-down count stays as it is, so the new card lies face up.
        ++_length[c];
        ++total;
    }
    ++_dealsDone;
}

void SolverState::TurnUpLastCard(int column) {
    // The test for length keeps an empty column, where both counts are 0, from wrapping its
    // face-down count to 255.
    if (_length[column] > 0 && _faceDown[column] == _length[column]) {
        --_faceDown[column];
    }
}

void SolverState::LiftCompleteRuns(int runLength) {
    int offset = 0;
    // The step adds the length after any lift, so the offset fits the columns already moved down.
    for (int c = 0; c < ColumnCount; offset += _length[c], ++c) {
        if (!IsCompleteRunAtEnd(_cards.data() + offset, c, runLength)) {
            continue;
        }
        const int length = _length[c];
        const int total = CardsOnBoard();
        const int end = offset + length;
        // With the column ending at 20, 60 cards in all and runs of 13, 40 bytes move down to 7
        // and bytes 47 to 59 are cleared.
        std::memmove(_cards.data() + end - runLength, _cards.data() + end, static_cast<std::size_t>(total - end));
        std::memset(_cards.data() + total - runLength, 0, static_cast<std::size_t>(runLength));
        _length[c] = static_cast<std::uint8_t>(length - runLength);
        ++_runsLifted;
        TurnUpLastCard(c);
    }
}

// A sum does not depend on order, so columns hashed without their number give the same total
// however they are arranged.
std::uint64_t SolverState::Hash(bool columnsInterchangeable) const {
    std::uint64_t hash = CountsHash();
    for (int c = 0; c < ColumnCount; ++c) {
        hash += ColumnHash(c, columnsInterchangeable);
    }
    return hash;
}

std::uint64_t SolverState::ColumnHash(int column, bool columnsInterchangeable) const {
    // Before "::" the name means the type, not this method. Numbers start at 1 because 0 stands
    // for interchangeable columns.
    return ColumnHash::Of(ColumnHash::Polynomial(Cards(column), _length[column]), _length[column], _faceDown[column],
                          columnsInterchangeable ? 0 : column + 1);
}

std::uint64_t SolverState::CountsHash(int dealsDone, int runsLifted) {
    // The runs take the low byte and the deals the bits above: 3 deals and 2 runs make 770.
    return ColumnHash::Mix(static_cast<std::uint64_t>(dealsDone) << 8 | static_cast<std::uint64_t>(runsLifted));
}

}  // namespace tenfold::solver
