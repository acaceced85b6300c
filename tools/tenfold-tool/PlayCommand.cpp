/*
 * Runs the play command: it deals a seed, lets the result simulator play the board to its end,
 * then reads the move history and prints it as JSON lines. Printing starts only after the play is
 * over, so the lines come from the finished history and not from moves in progress. One summary
 * line closes the output, and it is the only line when no move was made.
 */
#include <iostream>

#include "framework/JsonRecord.h"
#include "tenfold-tool/HeadlessGame.h"
#include "tenfold-tool/ToolArguments.h"
#include "tenfold-tool/ToolCommand.h"

namespace tenfold {

// Deals, then plays the deal by hints as the result simulator does; prints every executed move in history order
// and the outcome.
int RunPlayCommand(std::span<const std::string> arguments) {
    constexpr const char* kUsage = "usage: tenfold-tool play --seed S --suits M [--values V]";
    const auto options = ParseOrExplain("play", kUsage, arguments, {"seed", "suits", "values"});
    std::string error;
    const auto deal = options ? DealArguments::From(*options, error) : std::nullopt;
    // Covers both failures, unparsed options and an invalid deal. The message here belongs to the
    // second, the only one that can have filled error.
    if (!deal) {
        if (options) {
            Explain("play", kUsage, error);
        }
        return 2;
    }
    HeadlessGame game;
    game.Deal(deal->seed, deal->mode, deal->valuesPerSuit);
    // Deal does not reload the columns itself, so this has to come between the deal and the first
    // hint.
    game.cardsManager.ReloadAllColumns();
    game.PlayByHints();
    const auto& history = game.movesManager.CompletedMoves();
    for (std::size_t n = 0; n < history.size(); ++n) {
        const Move& move = history[n];
        // The number n starts at 1, so the last move's n equals "moves" in the summary. Move type
        // and locations are enum numbers.
        const Json line{{"n", n + 1},
                        {"type", static_cast<int>(move.MoveType())},
                        {"ids", std::vector<int>(move.CardIds().begin(), move.CardIds().end())},
                        {"from", static_cast<int>(move.FromLocation())},
                        {"fromColumn", move.FromColumnId()},
                        {"to", static_cast<int>(move.ToLocation())},
                        {"toColumn", move.ToColumnId()},
                        {"fromIndex", move.FromIndex()},
                        {"shouldOpenCard", move.ShouldOpenCard()}};
        std::cout << line.dump() << "\n";
    }
    // The outcome is read from the cards, not from the simulator: the game is won when no
    // uncompleted card is left.
    const bool won = !game.cardsManager.HasUncompletedCards();
    const Json result{{"result", won ? "won" : "stuck"},
                      {"moves", history.size()},
                      {"foundations", game.cardsManager.CountOfSeriesPlaced()}};
    std::cout << result.dump() << "\n";
    // A stuck game also returns 0, so a caller must read "result" to tell the two outcomes apart.
    return 0;
}

}  // namespace tenfold
