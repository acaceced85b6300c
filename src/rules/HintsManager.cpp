/*
 * Lists legal moves of board runs, gives each a score and picks one from the top; when none scores
 * above zero, a hint falls back to dealing the next stock pile. Control runs from listing through
 * CollectColumnRuns and ScoreMoves to the sort, and GetNextUsefulMove relies on that sort because
 * it reads the best score off the front. Scoring reads the board as it stands before the move,
 * through column runs cached in a member, so these must be collected again whenever the board has
 * changed. A tap uses the same scoring with looser rules, so that a legal move for the tapped card
 * still ranks.
 */
#include "rules/HintsManager.h"

#include <numeric>

#include "rules/MovesManager.h"
#include "rules/UsefulnessSort.h"

namespace tenfold {
namespace {

int SumOfValues(const std::vector<Card*>& cards) {
    return std::accumulate(cards.begin(), cards.end(), 0,
                           [](int sum, const Card* card) { return sum + card->ValueNumber(); });
}

}  // namespace

// The ids follow column order from the card down, so the card itself comes first, and ScoreMoves
// takes the front id as the head of the run.
void HintsManager::AppendPossibleMoves(const Card& card, std::vector<Move>& moves) const {
    const auto& cards = _refs.cardsManager;
    const auto& column = cards.GetCardsInColumn(card.Column());
    CardIdList ids;
    for (const auto& moved : column) {
        if (moved->Index() >= card.Index()) {
            ids.push_back(moved->ID());
        }
    }
    const int above = card.Index() - 1;
    const bool shouldOpenCard = above >= 0 && above < static_cast<int>(column.size()) &&
                                !column[static_cast<std::size_t>(above)]->IsOpened();
    const int columns = cards.CountOfBoardColumns();
    // Starting one step on and wrapping round leaves out the card's own column: with 10 columns, a
    // card in column 8 tries 9, then 0 to 7.
    for (int step = 1; step < columns; ++step) {
        const int target = (card.Column() + step) % columns;
        if (cards.CanMoveCardToColumn(card, target, false)) {
            moves.emplace_back(MoveType::General, ids, CardLocation::Board, CardLocation::Board, card.Column(), target,
                               card.Index(), shouldOpenCard);
        }
    }
}

std::vector<Move> HintsManager::GetPossibleMovesForCard(const Card& card, bool sortByUsefulness, bool moveByTap) {
    _refs.cardsManager.CheckDataCorrupted(true);
    std::vector<Move> moves;
    // The column is checked here because AppendPossibleMoves uses it to index the board; a card
    // elsewhere simply gets an empty list.
    if (!card.IsOnBoard() || card.Column() < 0 || card.Column() >= _refs.cardsManager.CountOfBoardColumns()) {
        return moves;
    }
    AppendPossibleMoves(card, moves);
    if (sortByUsefulness) {
        CalculateUsefulness(moves, moveByTap);
    }
    return moves;
}

void HintsManager::CalculateUsefulness(std::vector<Move>& moves, bool moveByTap) {
    CollectColumnRuns();
    ScoreMoves(moves, moveByTap);
    // With no score above zero the list keeps its order of generation, and its front then tells
    // GetNextUsefulMove that there is nothing to suggest.
    if (HasUsefulMoves(moves)) {
        UsefulnessSort::Sort(moves);
    }
}

// Keeps the interactable cards of each column in column order, so front is the head of the run and
// back its end. Clearing instead of rebuilding the inner vectors keeps their capacity.
void HintsManager::CollectColumnRuns() {
    const auto& cards = _refs.cardsManager;
    const int columns = cards.CountOfBoardColumns();
    _columnRuns.resize(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        auto& run = _columnRuns[static_cast<std::size_t>(c)];
        run.clear();
        for (const auto& card : cards.GetCardsInColumn(c)) {
            if (card->IsInteractable()) {
                run.push_back(card.get());
            }
        }
    }
}

// Adds to whatever Usefulness a move already holds, so the moves must come in unscored. The order
// of steps matters: the exposed card earns the base score, the checks for pointless moves may
// cancel it, and the suit and length bonuses go only to moves that still have at least 1.
void HintsManager::ScoreMoves(std::vector<Move>& moves, bool moveByTap) {
    auto& cards = _refs.cardsManager;
    const int n = _refs.boardSettingsVariable.Value().CountOfCardsInFoundation;
    // When every column is one clean run and the stock still has cards, the hint falls back to dealing.
    if (!moveByTap && !cards.HasNonInteractableCardOnBoard() && cards.HasCardsInStock()) {
        for (auto& move : moves) {
            move.Usefulness = 0;
        }
        return;
    }
    const auto& movesManager = _refs.movesManager;
    const int columns = cards.CountOfBoardColumns();
    auto onBoard = [columns](int column) { return column >= 0 && column < columns; };
    for (auto& move : moves) {
        const auto& ids = move.CardIds();
        if (ids.empty() || !onBoard(move.FromColumnId()) || !onBoard(move.ToColumnId()) ||
            cards.GetCardWithId(ids.front()) == nullptr) {
            continue;
        }
        const auto& toCards = cards.GetCardsInColumn(move.ToColumnId());
        const auto& toRun = _columnRuns[static_cast<std::size_t>(move.ToColumnId())];
        const Card& first = *cards.GetCardWithId(ids.front());
        const bool sameSuit = !toCards.empty() && toCards.back()->Suit() == first.Suit();
        const int toRunSize = static_cast<int>(toRun.size());
        // The destination's run counts only when the suits match: 3 cards onto a run of 4 make 7
        // in the same suit, but stay 3 on another suit.
        const int runLength = static_cast<int>(ids.size()) + (sameSuit ? toRunSize : 0);
        // A full run outranks the other bonuses, so scoring stops here and the moves after this
        // one keep the score they came with.
        if (runLength >= n) {
            move.Usefulness += 1000;
            break;
        }
        const auto& fromCards = cards.GetCardsInColumn(move.FromColumnId());
        const int fromRun = static_cast<int>(_columnRuns[static_cast<std::size_t>(move.FromColumnId())].size());
        const int i = first.Index();
        bool aboveFaceDown = false;
        if (i > 0 && i <= static_cast<int>(fromCards.size())) {
            const Card& above = *fromCards[static_cast<std::size_t>(i - 1)];
            // The two tests on the card above are separate, so one that is both face-down and not
            // interactable earns both amounts. One that is open and interactable earns neither:
            // the move would only split a run, and it stays at 0.
            if (!above.IsOpened()) {
                move.Usefulness += 5 + ScoreOpenedCard(above, fromCards, move);
                aboveFaceDown = true;
            }
            if (!above.IsInteractable()) {
                // The exposed card counts with the run of its suit it heads from there upward.
                int top = i - 1;
                while (top > 0) {
                    const Card& upper = *fromCards[static_cast<std::size_t>(top - 1)];
                    const Card& lower = *fromCards[static_cast<std::size_t>(top)];
                    if (upper.Suit() != lower.Suit() || upper.ValueNumber() != lower.ValueNumber() + 1) {
                        break;
                    }
                    --top;
                }
                move.Usefulness += 1 + ScoreOpenedCard(*fromCards[static_cast<std::size_t>(top)], fromCards, move);
            }
        } else if (i == 0) {
            move.Usefulness += 1;
        }
        // A move that turns up a face-down card makes progress whatever else it does, so it skips
        // these cancelling checks.
        if (!aboveFaceDown) {
            if (move.Usefulness >= 1) {
                const bool takesWholeColumn = ids.size() == fromCards.size();
                // Moving a whole column to an empty one only changes which column is empty.
                if (toCards.empty() && takesWholeColumn) {
                    move.Usefulness = 0;
                } else if (!toCards.empty() && fromCards.size() > ids.size()) {
                    // Moving only mirrors the two columns when the destination's run repeats the cards above.
                    bool mirrors = true;
                    for (int k = toRunSize - 1; k >= 0; --k) {
                        // Lines up the end of the destination's run with the card just above the
                        // moved ones. With i = 5 and a run of 3, k = 2, 1, 0 is compared with j =
                        // 4, 3, 2; a source column that runs out first still counts as a mirror.
                        const int j = k + i - toRunSize;
                        if (j < 0) {
                            break;
                        }
                        const Card& to = *toRun[static_cast<std::size_t>(k)];
                        const Card& from = *fromCards[static_cast<std::size_t>(j)];
                        if (to.ValueNumber() != from.ValueNumber() || to.Suit() != from.Suit()) {
                            mirrors = false;
                            break;
                        }
                    }
                    if (mirrors) {
                        move.Usefulness = 0;
                    }
                }
            }
            if (!moveByTap && move.Usefulness >= 1 && movesManager.IsMoveAlreadyCompleted(move)) {
                move.Usefulness = 0;
            }
        }
        if (sameSuit && move.Usefulness >= 1) {
            move.Usefulness += 100;
        }
        // Rewards a run that ends up longer than the one it came from, more so for high cards.
        // Cards valued 5 and 4, the whole run of their column, moved onto 7 and 6 of their suit
        // give 4 > 2 and add 9 + 13 = 22.
        if (runLength > fromRun && move.Usefulness >= 1) {
            int sum = 0;
            for (int id : ids) {
                if (const Card* moved = cards.GetCardWithId(id)) {
                    sum += moved->ValueNumber();
                }
            }
            move.Usefulness += sum + (sameSuit ? SumOfValues(toRun) : 0);
        }
        // Added even to a move scored 0, so a tap still finds a positive score where the hint
        // would see no use.
        if (moveByTap) {
            move.Usefulness += runLength;
        }
    }
}

// Entry for callers outside a scoring pass: it refreshes the runs first, which ScoreOpenedCard
// expects to be current.
int HintsManager::CalculateUsefulnessForOpenedCard(const Card& card, const std::vector<CardPtr>& previousColumnCards,
                                                   const Move& move) {
    CollectColumnRuns();
    return ScoreOpenedCard(card, previousColumnCards, move);
}

// Values what the exposed card could do next: first where it could go, then which runs could come
// onto it. The first column other than the move's two that accepts it settles the score at 5 for
// its own suit or 2 otherwise, dropping anything summed so far.
int HintsManager::ScoreOpenedCard(const Card& card, const std::vector<CardPtr>& previousColumnCards,
                                  const Move& move) const {
    const auto& cards = _refs.cardsManager;
    const int columns = cards.CountOfBoardColumns();
    int sum = 0;
    for (int c = 0; c < columns; ++c) {
        if (c == move.ToColumnId()) {
            // The moved run's end, now the last card of the card's column, will end the destination.
            if (cards.CanMoveCardToColumn(card, card.Column(), false)) {
                const bool sameSuit = !previousColumnCards.empty() && previousColumnCards.back()->Suit() == card.Suit();
                sum += sameSuit ? 5 : 2;
            }
        } else if (c != card.Column() && cards.CanMoveCardToColumn(card, c, false)) {
            const auto& column = cards.GetCardsInColumn(c);
            if (column.empty()) {
                return 2;
            }
            return column.back()->Suit() == card.Suit() ? 5 : 2;
        }
    }
    // Reached only when no such column took the card. An exposed 8 with a 7 of its suit heading
    // one run and a 7 of another suit heading a second gets 5 + 2 = 7 from this loop.
    for (int c = 0; c < columns; ++c) {
        if (c == card.Column()) {
            continue;
        }
        const auto& run = _columnRuns[static_cast<std::size_t>(c)];
        if (!run.empty() && run.front()->ValueNumber() == card.ValueNumber() - 1) {
            sum += run.front()->Suit() == card.Suit() ? 5 : 2;
        }
    }
    return sum;
}

bool HintsManager::HasUsefulMoves(const std::vector<Move>& moves) {
    for (const auto& move : moves) {
        if (move.Usefulness > 0) {
            return true;
        }
    }
    return false;
}

// Expects a list sorted by CalculateUsefulness. The result points into that list, so it must be
// copied or used before the list changes.
const Move* HintsManager::GetNextUsefulMove(const std::vector<Move>& moves) {
    if (moves.empty() || moves.front().Usefulness <= 0) {
        return nullptr;
    }
    const int best = moves.front().Usefulness;
    std::size_t count = 0;
    for (const auto& move : moves) {
        count += move.Usefulness == best ? 1 : 0;
    }
    std::size_t wanted = count / 2;
    for (const auto& move : moves) {
        // The countdown runs only on moves with the best score: of 3 such moves the second is
        // returned, of 4 the third.
        if (move.Usefulness == best && wanted-- == 0) {
            return &move;
        }
    }
    return nullptr;
}

std::optional<Move> HintsManager::GetNextMoveHint() {
    auto& cards = _refs.cardsManager;
    if (cards.CheckDataCorrupted(true)) {
        return std::nullopt;
    }
    _candidates.clear();
    const int columns = cards.CountOfBoardColumns();
    for (const auto& card : cards.AvailableCards()) {
        if (card->IsOnBoard() && card->IsInteractable() && card->Column() >= 0 && card->Column() < columns) {
            AppendPossibleMoves(*card, _candidates);
        }
    }
    CalculateUsefulness(_candidates, false);
    if (const Move* best = GetNextUsefulMove(_candidates)) {
        return *best;
    }
    // Dealing is the last resort, and with no pile left either the empty result means there is no
    // hint.
    const int pileIndex = cards.GetNextStockPileIndex();
    if (pileIndex < 0) {
        return std::nullopt;
    }
    const auto& pile = cards.GetCardsInStockColumn(pileIndex);
    CardIdList ids;
    for (const auto& card : pile) {
        ids.push_back(card->ID());
    }
    // For a deal the source column holds the pile's index and the target is a fixed 0; the ids
    // cover the whole pile.
    return Move(MoveType::General, std::move(ids), CardLocation::Stock, CardLocation::Board, pileIndex, 0,
                pile.front()->Index(), false);
}

std::optional<Move> HintsManager::GetNextMoveForCard(const Card& card) {
    auto moves = GetPossibleMovesForCard(card, true, true);
    if (moves.empty()) {
        return std::nullopt;
    }
    return moves.front();
}

void HintsManager::UseNextHint(bool shouldPerformMove) {
    auto hint = GetNextMoveHint();
    if (!hint) {
        // Finding no hint on a finished board is no reason for the popup, so it needs cards still
        // to be completed.
        if (_refs.cardsManager.HasUncompletedCards()) {
            _refs.popups.ShowNoMovesPopup();
        }
        return;
    }
    if (shouldPerformMove) {
        _refs.movesManager.DoMove(*hint, false);
    }
    _refs.onHintUsedEvent.Invoke(*hint, shouldPerformMove, false);
}

// Unlike UseNextHint, it never plays the move and stays silent when there is none.
void HintsManager::ShowAutoHint() {
    if (auto hint = GetNextMoveHint()) {
        _refs.onHintUsedEvent.Invoke(*hint, false, true);
    }
}

}  // namespace tenfold
