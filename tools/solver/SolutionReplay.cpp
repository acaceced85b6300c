/*
 * Plays solver moves on the real game and reports whether they win it. ReplaySolution feeds the
 * moves one by one to PlayMove, which asks the game's own rules before acting, and the board left
 * at the end decides between won and stuck.
 */
#include "solver/SolutionReplay.h"

namespace tenfold::solver {

namespace {

bool PlayMove(HeadlessGame& game, SolverMove move) {
    CardsManager& cards = game.cardsManager;
    if (move.IsDeal()) {
        if (!cards.HasCardsInStock()) {
            return false;
        }
        game.movesManager.UseCardsFromStock();
        return true;
    }
    // Column numbers and the index are checked before they are used to look up the card.
    if (move.from >= cards.CountOfBoardColumns() || move.to >= cards.CountOfBoardColumns() || move.from == move.to) {
        return false;
    }
    const auto& column = cards.GetCardsInColumn(move.from);
    if (move.index >= column.size()) {
        return false;
    }
    Card& card = *column[move.index];
    if (!card.IsInteractable() || !cards.CanMoveCardToColumn(card, move.to, false)) {
        return false;
    }
    game.movesManager.DoMoveToColumn(card, move.to, MoveType::General);
    return true;
}

}  // namespace

std::string_view ReplayOutcomeName(ReplayOutcome outcome) {
    switch (outcome) {
        case ReplayOutcome::Won:
            return "won";
        case ReplayOutcome::Illegal:
            return "illegal";
        case ReplayOutcome::Stuck:
            break;
    }
    return "stuck";
}

ReplayResult ReplaySolution(HeadlessGame& game, const std::vector<SolverMove>& solution) {
    ReplayResult result;
    // The flag must be cleared again on both ways out, after a refused move and after the last
    // one.
    game.simulation.inProgress = true;
    for (const SolverMove move : solution) {
        if (!PlayMove(game, move)) {
            // If the third move is refused, the result says 2 moves, and the game stays as those
            // two left it.
            result.outcome = ReplayOutcome::Illegal;
            game.simulation.inProgress = false;
            return result;
        }
        ++result.moves;
    }
    game.simulation.inProgress = false;
    result.outcome = game.cardsManager.HasUncompletedCards() ? ReplayOutcome::Stuck : ReplayOutcome::Won;
    return result;
}

}  // namespace tenfold::solver
