/*
 * Wires the rules to the fakes and gives the tests their helpers for dealing, reading cards,
 * passing time and comparing positions. Random choices start from a fixed seed, so a test plays
 * out the same way on each run.
 */
#include "RulesFixture.h"

#include <sstream>

#include "tenfold-tool/BoardText.h"

namespace tenfold::test {

RulesFixture::RulesFixture()
    : RulesAssembly(dispatcher, RulesSurroundings{.routines = routines,
                                                  .random = random,
                                                  .seedSource = seedSource,
                                                  .dailyChallenge = dailyChallenge,
                                                  .session = session,
                                                  .input = input,
                                                  .popups = popups,
                                                  .journey = journey,
                                                  .simulation = simulation,
                                                  .board = board}) {
    random.Seed(7);
    autoNoMovesPopupConfig.SetValue(true);
}

void RulesFixture::Deal(int seed, GameModes mode) {
    // DealNewGame takes only the mode, so the seed has to be in the fake source before the call.
    seedSource.seed = seed;
    DealNewGame(mode);
    cardsManager.ReloadAllColumns();
}

std::string RulesFixture::Column(int columnId) const {
    std::string text;
    for (const auto& card : cardsManager.GetCardsInColumn(columnId)) {
        text += (text.empty() ? "" : " ") + CardText(*card);
    }
    return text;
}

Card& RulesFixture::CardAt(int columnId, int position) const {
    // Position 0 is the deepest card. A position past the end throws, and so does a negative one,
    // since the cast makes it huge.
    return *cardsManager.GetCardsInColumn(columnId).at(static_cast<std::size_t>(position));
}

void RulesFixture::StepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        dispatcher.Update();
        routines.Update(seconds);
    }
}

std::string RulesFixture::Snapshot() const {
    std::ostringstream text;
    const auto& data = cardsDataVariable.Value();
    // Pointers avoid copying the three lists. Brackets are written for empty piles too, so a card
    // that changes pile changes the text. The "i" mark depends on column reloads, so compare
    // snapshots taken in the same reload state.
    for (const auto* piles : {&data.BoardColumnsData, &data.StockColumnsData, &data.FoundationColumnsData}) {
        for (const auto& pile : *piles) {
            text << "[";
            for (const auto& card : pile.Cards) {
                text << card->ID() << ":" << CardText(*card) << "@" << static_cast<int>(card->Location()) << "/"
                     << card->Column() << "/" << card->Index() << (card->IsInteractable() ? "i" : "") << " ";
            }
            text << "]";
        }
        text << "\n";
    }
    return text.str();
}

}  // namespace tenfold::test
