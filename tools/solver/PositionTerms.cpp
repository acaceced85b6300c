#include "solver/PositionTerms.h"

#include "solver/ColumnHash.h"

#include <cstring>

namespace tenfold::solver {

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
        std::uint64_t* prefix = terms.prefixes.data() + start;
        prefix[0] = 0;
        for (int i = 0; i < length; ++i) {
            prefix[i + 1] = ColumnHash::Extend(prefix[i], cards[i]);
        }
        terms.starts[c] = static_cast<std::uint8_t>(start);
        start += length + 1;
        terms.columnHashes[c] = ColumnHash::Of(prefix[length], length, state.FaceDown(c), terms.Salt(c));
        terms.columnScores[c] = evaluator.ColumnScore(cards, length, state.FaceDown(c), terms.emptyColumnsEarn);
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
    SolverCard joined[MaxCards];
    std::memcpy(joined, state.Cards(to), static_cast<std::size_t>(toLength));
    std::memcpy(joined + toLength, source + index, static_cast<std::size_t>(count));
    // A run is completed on the destination, or uncovered at the source's end (one dealt over it, or in a deck of
    // one value a turned-up Ace): then it lifts, and a third column may change.
    const bool completesRun = CardValue(source[fromLength - 1]) == 1 &&
                              SolverState::RunAtEnd(joined, toLength + count, state.FaceDown(to)) >= game.runLength;
    if (completesRun || (index > 0 && CardValue(source[index - 1]) == 1)) {
        return Played(state, move, game, evaluator);
    }
    const int fromFaceDown = state.FaceDown(from) == index && index > 0 ? index - 1 : state.FaceDown(from);
    const std::uint64_t* fromPrefix = prefixes.data() + starts[from];
    const std::uint64_t moved = fromPrefix[fromLength] - fromPrefix[index] * ColumnHash::Powers[count];
    const std::uint64_t toPolynomial = ColumnHash::Concatenate(prefixes[starts[to] + toLength], moved, count);
    const std::uint64_t nextHash = hash - columnHashes[from] - columnHashes[to] + state.CountsHash() +
                                   ColumnHash::Of(fromPrefix[index], index, fromFaceDown, Salt(from)) +
                                   ColumnHash::Of(toPolynomial, toLength + count, state.FaceDown(to), Salt(to));
    const int nextScore = score - columnScores[from] - columnScores[to] +
                          evaluator.ColumnScore(source, index, fromFaceDown, emptyColumnsEarn) +
                          evaluator.ColumnScore(joined, toLength + count, state.FaceDown(to), emptyColumnsEarn);
    return {nextHash, nextScore, false};
}

// A deal puts one card on the end of each column it reaches. Unless it is the last one, which makes the columns
// interchangeable, or it completes a run, the new columns follow from the prefixes and the position is never made.
PositionTerms::Successor PositionTerms::Dealt(const SolverState& state, const SolverGame& game,
                                              const Evaluator& evaluator) const {
    const int pile = state.DealsDone();
    if (pile + 1 >= game.stockPiles) {
        return Played(state, SolverMove::StockDeal(), game, evaluator);
    }
    const SolverCard* dealt = game.stock[pile].data();
    const int reached = game.stockSizes[pile];
    for (int c = 0; c < reached; ++c) {
        const int length = state.Length(c);
        const bool completes = CardValue(dealt[c]) == 1 && length > 0 && ContinuesRun(state.Last(c), dealt[c]) &&
                               state.MovableRun(c) + 1 >= game.runLength;
        // A column of face-down cards only would take the dealt card into the count of its hidden breaks.
        if (completes || (length > 0 && length == state.FaceDown(c))) {
            return Played(state, SolverMove::StockDeal(), game, evaluator);
        }
    }
    std::uint64_t nextHash = hash + SolverState::CountsHash(pile + 1, state.RunsLifted());
    int nextScore = score - evaluator.StockScore(pile, game) + evaluator.StockScore(pile + 1, game);
    SolverCard column[MaxCards];
    for (int c = 0; c < reached; ++c) {
        const int length = state.Length(c);
        const int faceDown = state.FaceDown(c);
        std::memcpy(column, state.Cards(c), static_cast<std::size_t>(length));
        column[length] = dealt[c];
        const std::uint64_t polynomial = ColumnHash::Extend(prefixes[starts[c] + length], dealt[c]);
        nextHash += ColumnHash::Of(polynomial, length + 1, faceDown, Salt(c)) - columnHashes[c];
        nextScore += evaluator.ColumnScore(column, length + 1, faceDown, emptyColumnsEarn) - columnScores[c];
    }
    return {nextHash, nextScore, false};
}

PositionTerms::Successor PositionTerms::Played(const SolverState& state, SolverMove move, const SolverGame& game,
                                               const Evaluator& evaluator) {
    const SolverState next = state.Apply(move, game);
    if (next.IsWon(game)) {
        return {0, 0, true};
    }
    return {next.Hash(next.DealsDone() >= game.stockPiles), evaluator.Score(next, game), false};
}

}  // namespace tenfold::solver
