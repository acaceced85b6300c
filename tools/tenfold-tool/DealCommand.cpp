/*
 * Runs the deal command: it checks the arguments, deals the seed in a HeadlessGame and writes the
 * cards to standard output as one JSON line. Bad arguments return 2 before a game is built; a
 * printed deal returns 0.
 */
#include <iostream>

#include "framework/JsonRecord.h"
#include "tenfold-tool/HeadlessGame.h"
#include "tenfold-tool/ToolArguments.h"
#include "tenfold-tool/ToolCommand.h"

namespace tenfold {

// Prints the cards of a deal in id order, as dealt and before the board turns up any card.
int RunDealCommand(std::span<const std::string> arguments) {
    constexpr const char* kUsage = "usage: tenfold-tool deal --seed S --suits M [--values V]";
    const auto options = ParseOrExplain("deal", kUsage, arguments, {"seed", "suits", "values"});
    std::string error;
    const auto deal = options ? DealArguments::From(*options, error) : std::nullopt;
    if (!deal) {
        // Only a failure of DealArguments::From is explained here. When options is empty, From was
        // not called and error holds no reason.
        if (options) {
            Explain("deal", kUsage, error);
        }
        return 2;
    }
    HeadlessGame game;
    // ReloadAllColumns is not called after this, unlike in the play and replay commands, so
    // "opened" reports the cards as DealNewGame left them.
    game.Deal(deal->seed, deal->mode, deal->valuesPerSuit);
    Json cards = Json::array();
    for (const auto& card : game.cardsManager.AvailableCards()) {
        // Suit and location are written as the numbers of their enums, so renumbering either enum
        // changes the output for whoever reads it.
        cards.push_back(Json{{"id", card->ID()},
                             {"value", card->ValueNumber()},
                             {"suit", static_cast<int>(card->Suit())},
                             {"location", static_cast<int>(card->Location())},
                             {"column", card->Column()},
                             {"index", card->Index()},
                             {"opened", card->IsOpened()}});
    }
    const Json line{{"seed", deal->seed}, {"suits", static_cast<int>(deal->mode)}, {"cards", std::move(cards)}};
    std::cout << line.dump() << "\n";
    return 0;
}

}  // namespace tenfold
