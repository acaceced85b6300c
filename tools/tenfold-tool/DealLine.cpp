/*
 * Deals a fresh headless game and turns its cards into one JSON object. The suit, location and
 * mode enums are written as their integer values, so renumbering them changes the output;
 * valuesPerSuit shapes the deal but is not written out.
 */
#include "tenfold-tool/DealLine.h"

#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {

Json DealLine(const DealArguments& deal) {
    HeadlessGame game;
    game.Deal(deal.seed, deal.mode, deal.valuesPerSuit);
    Json cards = Json::array();
    for (const auto& card : game.cardsManager.AvailableCards()) {
        cards.push_back(Json{{"id", card->ID()},
                             {"value", card->ValueNumber()},
                             {"suit", static_cast<int>(card->Suit())},
                             {"location", static_cast<int>(card->Location())},
                             {"column", card->Column()},
                             {"index", card->Index()},
                             {"opened", card->IsOpened()}});
    }
    return Json{{"seed", deal.seed}, {"suits", static_cast<int>(deal.mode)}, {"cards", std::move(cards)}};
}

}  // namespace tenfold
