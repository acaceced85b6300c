/*
 * Finds the hash and score that a move leads to, where possible without building the new position.
 * Of reads a position once and keeps each column's hash, score and running totals for every prefix
 * of its cards. Next and Dealt then take the old terms of the changed columns out of the sums and
 * put in new ones derived from those totals. Moves that could change more than this go to Played,
 * which makes the position and evaluates it in full. Both routes have to agree, and the state,
 * game and evaluator passed in must be those the terms were built from.
 */
#include "solver/PositionTerms.h"

#include "solver/ColumnHash.h"

#include <cstring>

namespace tenfold::solver {

namespace {

bool CompletesRun(const SolverState& state, SolverMove move, int runLength) {
    const int fromLength = state.Length(move.from), toLength = state.Length(move.to);
    const SolverCard* source = state.Cards(move.from);
    // A complete run ends in value 1, so any other last card settles the question before anything
    // is copied.
    if (CardValue(source[fromLength - 1]) != 1) {
        return false;
    }
    const int count = fromLength - move.index;
    // RunAtEnd reads one contiguous column, so the destination and the moved cards are laid end to
    // end here. The destination's face-down count still holds, because the cards are added after
    // it.
    SolverCard joined[MaxCards];
    std::memcpy(joined, state.Cards(move.to), static_cast<std::size_t>(toLength));
    std::memcpy(joined + toLength, source + move.index, static_cast<std::size_t>(count));
    return SolverState::RunAtEnd(joined, toLength + count, state.FaceDown(move.to)) >= runLength;
}

}  // namespace

PositionTerms PositionTerms::Of(const SolverState& state, const SolverGame& game, const Evaluator& evaluator) {
    PositionTerms terms;
    terms.interchangeable = state.DealsDone() >= game.stockPiles;
    // A run waiting to be lifted would leave with the next move, from a third column.
    terms.twoColumnsChange = !state.HasCompleteRun(game.runLength);
    terms.emptyColumnsEarn = Evaluator::EmptyColumnsEarn(state, game);
    terms.score = evaluator.StockScore(state, game);
    int start = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        const int length = state.Length(c);
        const SolverCard* cards = state.Cards(c);
        const int faceDown = state.FaceDown(c);
        // Entry n of each running total describes the column's first n cards, so a column takes
        // length + 1 entries, the first for no cards at all. Columns of 6 and 5 cards start at 0
        // and 7, and the next one at 13.
        std::uint64_t* prefix = terms.prefixes.data() + start;
        std::int16_t* upWeight = terms.upWeights.data() + start;
        std::uint8_t* upBreak = terms.upBreaks.data() + start;
        ColumnParts parts{.length = length, .faceDown = faceDown};
        prefix[0] = 0;
        upWeight[0] = 0;
        upBreak[0] = 0;
        for (int i = 0; i < length; ++i) {
            prefix[i + 1] = ColumnHash::Extend(prefix[i], cards[i]);
            const bool breaks = i > 0 && !ContinuesRun(cards[i - 1], cards[i]);
            // This has to split the places as Evaluator::ColumnScore does: the card at index
            // faceDown still counts as hidden, as its place is where face-down and face-up cards
            // meet.
            if (i > faceDown) {
                parts.faceUpWeight += evaluator.PlaceWeight(cards[i - 1], cards[i]);
                parts.faceUpBreaks += breaks ? 1 : 0;
            } else {
                parts.hiddenBreaks += breaks ? 1 : 0;
            }
            upWeight[i + 1] = static_cast<std::int16_t>(parts.faceUpWeight);
            upBreak[i + 1] = static_cast<std::uint8_t>(parts.faceUpBreaks);
        }
        terms.hiddenBreaks[c] = static_cast<std::uint8_t>(parts.hiddenBreaks);
        // Kept apart because this one place stops being hidden when all the face-up cards leave;
        // CutParts then takes it off the count.
        terms.lastHiddenBreaks[c] =
            faceDown > 0 && faceDown < length && !ContinuesRun(cards[faceDown - 1], cards[faceDown]);
        terms.starts[c] = static_cast<std::uint8_t>(start);
        start += length + 1;
        terms.columnHashes[c] = ColumnHash::Of(prefix[length], length, faceDown, terms.Salt(c));
        terms.columnScores[c] = evaluator.ColumnScore(parts, terms.emptyColumnsEarn);
        // The unsigned sum wraps, so subtracting a column's term later removes it exactly. The
        // hash of the deal and lifted-run counts is left out here, and Next and Dealt add the one
        // that fits their result.
        terms.hash += terms.columnHashes[c];
        terms.score += terms.columnScores[c];
    }
    return terms;
}

PositionTerms::Successor PositionTerms::Next(const SolverState& state, SolverMove move, const SolverGame& game,
                                             const Evaluator& evaluator) const {
    if (!twoColumnsChange) {
        return Played(state, move, game, evaluator);
    }
    if (move.IsDeal()) {
        return Dealt(state, game, evaluator);
    }
    const int from = move.from, to = move.to, index = move.index;
    const int fromLength = state.Length(from), toLength = state.Length(to);
    const SolverCard* source = state.Cards(from);
    const int count = fromLength - index;
    // A run is completed on the destination, or uncovered at the source's end (one dealt over it, or in a deck of
    // one value a turned-up Ace): then it lifts, and a third column may change. A destination of face-down cards
    // only would take the moved cards into its hidden breaks.
    const bool uncoversAnAce = index > 0 && CardValue(source[index - 1]) == 1;
    const bool hiddenDestination = toLength > 0 && toLength == state.FaceDown(to);
    if (uncoversAnAce || hiddenDestination || CompletesRun(state, move, game.runLength)) {
        return Played(state, move, game, evaluator);
    }
    // Taking every face-up card turns up the one beneath: with 3 face-down cards and a move from
    // index 3, 2 stay face down. A move from index 0 leaves nothing to turn.
    const int fromFaceDown = state.FaceDown(from) == index && index > 0 ? index - 1 : state.FaceDown(from);
    const std::uint64_t* fromPrefix = prefixes.data() + starts[from];
    // Scaling the prefix before index by the power for count cards and subtracting it leaves the
    // polynomial of the moved cards alone, which can then be appended to the destination's without
    // going through them.
    const std::uint64_t moved = fromPrefix[fromLength] - fromPrefix[index] * ColumnHash::Powers[count];
    const std::uint64_t toPolynomial = ColumnHash::Concatenate(prefixes[starts[to] + toLength], moved, count);
    const std::uint64_t nextHash = hash - columnHashes[from] - columnHashes[to] + state.CountsHash() +
                                   ColumnHash::Of(fromPrefix[index], index, fromFaceDown, Salt(from)) +
                                   ColumnHash::Of(toPolynomial, toLength + count, state.FaceDown(to), Salt(to));
    // The stock term inside score stays as it is, since no deal takes place, and for the same
    // reason emptyColumnsEarn still holds for both new columns.
    const int nextScore = score - columnScores[from] - columnScores[to] +
                          evaluator.ColumnScore(CutParts(state, from, index), emptyColumnsEarn) +
                          evaluator.ColumnScore(JoinedParts(state, to, from, index, evaluator), emptyColumnsEarn);
    return {nextHash, nextScore, false};
}

// A deal puts one card on the end of each column it reaches. Unless it is the last one, which makes the columns
// interchangeable, or it completes a run, the new columns follow from the prefixes and the position is never made.
PositionTerms::Successor PositionTerms::Dealt(const SolverState& state, const SolverGame& game,
                                              const Evaluator& evaluator) const {
    const int pile = state.DealsDone();
    // The last deal also makes empty columns start to earn, so even the terms of columns it
    // doesn't reach could change. With 5 piles, the deal made when pile is 4 goes this way.
    if (pile + 1 >= game.stockPiles) {
        return Played(state, SolverMove::StockDeal(), game, evaluator);
    }
    const SolverCard* dealt = game.stock[pile].data();
    const int reached = game.stockSizes[pile];
    for (int c = 0; c < reached; ++c) {
        const int length = state.Length(c);
        // The dealt card completes a run only as its final Ace: with a run length of 13, it must
        // continue a movable run of at least 12.
        const bool completes = CardValue(dealt[c]) == 1 && length > 0 && ContinuesRun(state.Last(c), dealt[c]) &&
                               state.MovableRun(c) + 1 >= game.runLength;
        // A column of face-down cards only would take the dealt card into the count of its hidden breaks.
        if (completes || (length > 0 && length == state.FaceDown(c))) {
            return Played(state, SolverMove::StockDeal(), game, evaluator);
        }
    }
    std::uint64_t nextHash = hash + SolverState::CountsHash(pile + 1, state.RunsLifted());
    int nextScore = score - evaluator.StockScore(pile, game) + evaluator.StockScore(pile + 1, game);
    for (int c = 0; c < reached; ++c) {
        const int length = state.Length(c);
        const int faceDown = state.FaceDown(c);
        const std::uint64_t polynomial = ColumnHash::Extend(prefixes[starts[c] + length], dealt[c]);
        nextHash += ColumnHash::Of(polynomial, length + 1, faceDown, Salt(c)) - columnHashes[c];
        // A card dealt to an empty column lies alone and face up, so it has no places to charge.
        ColumnParts parts{.length = 1};
        if (length > 0) {
            const SolverCard last = state.Last(c);
            parts = {.length = length + 1,
                     .faceDown = faceDown,
                     .hiddenBreaks = hiddenBreaks[c],
                     .faceUpWeight = upWeights[starts[c] + length] + evaluator.PlaceWeight(last, dealt[c]),
                     .faceUpBreaks = upBreaks[starts[c] + length] + (ContinuesRun(last, dealt[c]) ? 0 : 1)};
        }
        // Columns beyond those reached keep their old terms in both sums, so only the difference
        // is added for each one that got a card.
        nextScore += evaluator.ColumnScore(parts, emptyColumnsEarn) - columnScores[c];
    }
    return {nextHash, nextScore, false};
}

// Describes what is left of a column when only its first length cards stay. While a face-up card
// remains, the totals stored for that prefix are the answer as they stand.
ColumnParts PositionTerms::CutParts(const SolverState& state, int column, int length) const {
    const int faceDown = state.FaceDown(column);
    if (length == 0) {
        return {};
    }
    if (length > faceDown) {
        return {.length = length,
                .faceDown = faceDown,
                .hiddenBreaks = hiddenBreaks[column],
                .faceUpWeight = upWeights[starts[column] + length],
                .faceUpBreaks = upBreaks[starts[column] + length]};
    }
    // The move took every face-up card: the last face-down one turns up, and the place above it is no longer hidden.
    return {.length = length,
            .faceDown = length - 1,
            .hiddenBreaks = hiddenBreaks[column] - (lastHiddenBreaks[column] ? 1 : 0)};
}

ColumnParts PositionTerms::JoinedParts(const SolverState& state, int to, int from, int index,
                                       const Evaluator& evaluator) const {
    const int fromLength = state.Length(from);
    const int fromStart = starts[from];
    // The places among the moved cards, all face up; the first moved card's own place stays behind.
    const int movedWeight = upWeights[fromStart + fromLength] - upWeights[fromStart + index + 1];
    const int movedBreaks = upBreaks[fromStart + fromLength] - upBreaks[fromStart + index + 1];
    const int length = state.Length(to);
    const int moved = fromLength - index;
    if (length == 0) {
        return {.length = moved, .faceUpWeight = movedWeight, .faceUpBreaks = movedBreaks};
    }
    const SolverCard last = state.Last(to);
    const SolverCard first = state.Cards(from)[index];
    return {.length = length + moved,
            .faceDown = state.FaceDown(to),
            .hiddenBreaks = hiddenBreaks[to],
            .faceUpWeight = upWeights[starts[to] + length] + evaluator.PlaceWeight(last, first) + movedWeight,
            .faceUpBreaks = upBreaks[starts[to] + length] + (ContinuesRun(last, first) ? 0 : 1) + movedBreaks};
}

// The full route, correct for lifts, turned cards and the last deal alike because it measures the
// position that results. It costs a copy of the state and a reading of every column.
PositionTerms::Successor PositionTerms::Played(const SolverState& state, SolverMove move, const SolverGame& game,
                                               const Evaluator& evaluator) {
    const SolverState next = state.Apply(move, game);
    // A won position needs no ranking, so its hash and score are left at zero and only the flag
    // carries meaning.
    if (next.IsWon(game)) {
        return {0, 0, true};
    }
    return {next.Hash(next.DealsDone() >= game.stockPiles), evaluator.Score(next, game), false};
}

}  // namespace tenfold::solver
